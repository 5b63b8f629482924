// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// A lesson's "try this" steps in the form a machine plays them: one action a line.
//
//   # a comment, and blank lines, are skipped
//   step LABEL [| ARABIC LABEL]   the steps that follow, as the difference sentence names them
//   click NAME                    the control whose instance name is NAME, with the left button
//   rightclick NAME               the same with the right button
//   press NAME                    the control's own action through the accessibility bus
//   choose TEXT                   the menu item, radio button or list item with that caption
//   set NAME VALUE                a scroll bar's value
//   selectall                     Ctrl+A
//   type TEXT                     TEXT (printable ASCII, the rest of the line as it stands)
//   key KEYSYM                    one key by its X name ("Return")
//   wait MS                       a pause, for a timer's work
//   read NAME                     the control's text, value, state or items: compared
//   box                           a message box opens: its text is compared, Return answers it
//   windows                       the captions of the program's open windows: compared
//   count NAME                    how many objects have the instance name NAME: compared
//   end                           the program ends by itself (the last action): compared
#include <stdexcept>
#include <string>
#include <vector>

struct Step {
    int line = 0;
    std::string action;
    std::vector<std::string> args; // "type" keeps the rest of its line as one
};

struct StepGroup {
    std::string label, arabic; // arabic is the label itself where the script gives none
    std::vector<Step> steps;
};

// A script that cannot be played: the message names the file and line.
struct BadScript : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::vector<StepGroup> ParseSteps(const std::string& text, const std::string& file);
std::vector<StepGroup> ReadSteps(const std::string& file);

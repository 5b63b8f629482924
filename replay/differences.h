// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// The values a replay reads, and the sentences that say where a copy shows something else.
#include <cstddef>
#include <string>

#include "steps.h"

// One value read, in the order the script reads them.
struct Reading {
    enum Kind { kNamed, kBox, kWindows, kCount, kEnd };
    Kind kind = kNamed;
    std::string object; // the instance name read or counted
    std::string value;
    bool missing = false; // the message box did not open
    std::string box;      // the text of a message box that opened unasked, before the reading
    std::size_t group = 0;
};

// Values of states, written in the reader's language only when printed.
inline const std::string kTicked = "\x01ticked", kNotTicked = "\x01not ticked";
// How a program ended, as an end reading gives it: the first two followed by the exit code or
// the signal's name and ")".
inline const std::string kEndedWith = "ended with exit code ", kCrashed = "crashed (",
                         kStillRuns = "still runs";

// The value as the sentence shows it.
std::string Shown(const Reading& r, bool arabic);
// "after 3 + 5, Edt_Result shows -2, the lesson shows 8", or its Arabic form.
std::string Sentence(const StepGroup& g, const Reading& lesson, const Reading& mine, bool arabic);
// The same of the message boxes that opened unasked before the readings.
std::string BoxSentence(const StepGroup& g, const Reading& lesson, const Reading& mine, bool arabic);

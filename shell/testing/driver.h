// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// What drives a program's real windows from outside, as a user does: it answers message boxes
// and dialogs, clicks, types, chooses menu items and reads what the windows show. It knows no
// test framework: lesson tests, benchmarks and soaks share it, and a step that cannot be done is
// handed to the failure handler.
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "runtime/cp1256.h"
#include "ui/buttons/button.h"
#include "ui/core/forms.h"
#include "ui/edits/edit.h"
#include "ui/labels/label.h"
#include "ui/lists/lists.h"

// Called with a readable reason when a driver step cannot be done (a modal window nobody
// expected, a menu item that is not there). Without a handler of its own the driver prints the
// reason and ends the process with status 2. Returns the handler it replaces.
using DriverFailure = std::function<void(const std::string& reason)>;
DriverFailure SetDriverFailure(DriverFailure handler);

// A message box that opened while an action ran, and was answered with OK.
struct SeenBox {
    std::string title; // UTF-8, for readable failures
    std::string text;  // as the box shows it: no markup, no invisible reading marks
    bool error;        // the stop icon of the error box
};

// Runs the action and answers every message box that opens meanwhile with its OK button.
std::vector<SeenBox> AnswerBoxes(const std::function<void()>& action);

// What a driver does with one modal window (a message box, an input box, a file, font or colour
// dialog, a window of the program shown modally): it reads it and presses one of its buttons.
using ModalAnswer = std::function<void(QWidget* modal)>;
// Runs the action and answers the modal windows that open meanwhile, each with the next answer
// in turn; a modal window left without an answer is a failure and is closed. Returns how many
// modal windows opened.
int AnswerModals(const std::vector<ModalAnswer>& answers, const std::function<void()>& action);
// Presses the modal window's button whose text is the given one ("OK", "Cancel", "&Yes"...), or
// whose standard role it is when the text names none.
ModalAnswer PressButton(const std::string& buttonText);
// Closes the modal window as its close box or Escape would.
ModalAnswer Dismiss();
// Runs the action inside the program's event loop and tells whether it ended the program (the
// main window closed); the loop is then ready for the next program run.
bool EndsProgram(const std::function<void()>& action);
// Chooses an item of the window's menu bar as a user does: a click on the top-level caption, then
// on each caption in turn in the menus that open. A caption that is not there is a failure.
void ChooseFromMenuBar(TForm* form, const std::vector<std::string>& captions);
// The captions of the window's menu bar from left to right as it stands on the screen.
std::vector<std::string> MenuBarCaptions(TForm* form);
// Opens the context menu of what lies under the middle of the widget as a right click does, and
// chooses the item of that caption; returns the captions the menu showed, top to bottom.
std::vector<std::string> ChooseFromContextMenu(QWidget* widget, const std::string& caption);
// A real click of the left mouse button in the middle of the control.
void Click(TControl* control);
// Types UTF-8 text into the focused control as key presses.
void Type(TControl* control, const std::string& utf8);
// The text of an edit box in UTF-8, for readable comparisons.
std::string Utf8(const Text& text);
std::string TextOf(TEdit* edit);
// The lines of a list box in UTF-8, in their order.
std::vector<std::string> LinesOf(const TListBox* list);
// A Windows-1256 text from UTF-8 source.
Text T(const std::string& utf8);

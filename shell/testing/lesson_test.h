// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// Helpers for lesson tests: they drive the real windows built from their descriptions.
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "runtime/cp1256.h"
#include "shell/program.h"
#include "ui/lists.h"
#include "ui/qtbridge.h"
#include "ui/stdctrls.h"

// A message box that opened while a test action ran, and was answered with OK.
struct SeenBox {
    std::string title; // UTF-8, for readable failures
    std::string text;  // as the box shows it
    bool error;        // the stop icon of the error box
};

// Runs the action and answers every message box that opens meanwhile with its OK button.
std::vector<SeenBox> AnswerBoxes(const std::function<void()>& action);

// What a test does with one modal window (a message box, an input box, a file, font or colour
// dialog, a window of the program shown modally): it reads it and presses one of its buttons.
using ModalAnswer = std::function<void(QWidget* modal)>;
// Runs the action and answers the modal windows that open meanwhile, each with the next answer
// in turn; a modal window left without an answer fails the test and is closed. Returns how many
// modal windows opened.
int AnswerModals(const std::vector<ModalAnswer>& answers, const std::function<void()>& action);
// Presses the modal window's button whose text is the given one ("OK", "Cancel", "&Yes"...), or
// whose standard role it is when the text names none.
ModalAnswer PressButton(const std::string& buttonText);
// Closes the modal window as its close box or Escape would.
ModalAnswer Dismiss();
// Runs the action inside the program's event loop and tells whether it ended the program (the
// main window closed); the loop is then ready for the next program run of the same test.
bool EndsProgram(const std::function<void()>& action);
// Chooses an item of the window's menu bar as a user does: a click on the top-level caption, then
// on each caption in turn in the menus that open. Fails the test when a caption is not there.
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

// A control's place and size in its window's table (pixels at 96 dpi) and its reading order.
struct Place {
    TControl* control;
    int left, top, width, height;
    bool rightToLeft;
};
// Every control stands exactly at its table place and reads in its direction; a failure names
// the control.
void ExpectPlaces(const std::vector<Place>& places);

// Builds every window of the program as its start does, shows the main window, and frees every
// window after the test, also those that freed themselves or that handlers made.
class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
};

// The same, with the main window at hand as the lesson's own class.
template <class T> class LessonTest : public ProgramTest {
  protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        form = dynamic_cast<T*>(Application->MainForm());
        ASSERT_NE(form, nullptr) << "the main window is no " << typeid(T).name();
    }
    T* form = nullptr;
};

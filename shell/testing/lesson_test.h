#pragma once
// Helpers for lesson tests: they drive the real windows built from their descriptions.
#include <QTest>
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

// Builds the window T from its description through the application object, as the shell does,
// shows it, and frees it after the test.
template <class T> class LessonTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        Application->CreateForm(form);
        form->Show();
    }
    void TearDown() override { delete form; }
    T* form = nullptr;
};

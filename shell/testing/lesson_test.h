// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// What lesson tests add to the driver: the program's windows built for each test, and checks
// of where the controls stand. Driver steps that cannot be done fail the running test.
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

#include "shell/program.h"
#include "shell/testing/driver.h"
#include "ui/private/qtbridge.h"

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

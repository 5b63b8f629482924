// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "shell/testing/lesson_test.h"

#include <QApplication>
#include <QRect>
#include <QTimer>

void ProgramTest::SetUp()
{
    CreateLessonWindows();
    ASSERT_NE(Application->MainForm(), nullptr);
    Application->MainForm()->Show();
}

void ProgramTest::TearDown()
{
    Application->DestroyForms();
    // Windows that close themselves are freed once their event is finished: let that happen
    // while nothing of this test is left.
    QCoreApplication::processEvents();
    // A test that closed the main window asked the event loop to end; until an event loop runs
    // again every modal dialog would return at once. Run one that ends at once to clear that.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

void ExpectPlaces(const std::vector<Place>& places)
{
    for (const Place& p : places) {
        const std::string name = Utf8(p.control->Name());
        // QRect prints as raw bytes: the message spells the place out.
        const QRect r = p.control->Widget()->geometry();
        EXPECT_EQ(r, QRect(p.left, p.top, p.width, p.height))
            << name << " stands at " << r.left() << ", " << r.top() << " size " << r.width()
            << " x " << r.height();
        EXPECT_EQ(p.control->UseRightToLeftAlignment(), p.rightToLeft) << name;
    }
}

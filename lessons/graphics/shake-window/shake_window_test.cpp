// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include <QWidget>

#include "Main.h"
#include "shell/testing/lesson_test.h"

using ShakeWindow = LessonTest<TFrm_Main>;

TEST_F(ShakeWindow, ButtonStandsAtItsPlace)
{
    EXPECT_EQ(Utf8(form->Caption()), "مثال 24");
    ExpectPlaces({{form->Btn_Vib, 152, 88, 137, 81, true}});
}

TEST_F(ShakeWindow, EndsWhereItStartedAlsoAfterTheUserMovedIt)
{
    QWidget* frame = form->Widget();
    const struct {
        int left, top; // where the user puts the window first, or -1 to leave it
    } starts[] = {{-1, -1}, {300, 200}, {1000, 40}};
    for (const auto& s : starts) {
        if (s.left >= 0) {
            // The desktop's reports of the window's own moves are not taken for the user's.
            QTest::qWait(600);
            frame->move(s.left, s.top);
            QTest::qWait(20);
            ASSERT_EQ(form->Left(), s.left);
            ASSERT_EQ(form->Top(), s.top);
        }
        const Integer left = form->Left(), top = form->Top();
        const Integer width = form->Width(), height = form->Height();
        for (int press = 0; press < 2; ++press) {
            Click(form->Btn_Vib);
            QTest::qWait(20);
            EXPECT_EQ(form->Left(), left);
            EXPECT_EQ(form->Top(), top);
            EXPECT_EQ(form->Width(), width);
            EXPECT_EQ(form->Height(), height);
            EXPECT_EQ(frame->frameGeometry().topLeft(), QPoint(left, top));
        }
    }
}

TEST_F(ShakeWindow, KeepsTheSizeTheUserGaveIt)
{
    QWidget* frame = form->Widget();
    frame->resize(600, 400); // the user drags the frame's corner
    QTest::qWait(20);
    const QRect outer = frame->frameGeometry();
    EXPECT_EQ(form->Width(), outer.width());
    EXPECT_EQ(form->Height(), outer.height());
    EXPECT_EQ(form->ClientWidth(), 600);
    EXPECT_EQ(form->ClientHeight(), 400);
    Click(form->Btn_Vib);
    QTest::qWait(20);
    EXPECT_EQ(frame->frameGeometry(), outer);
}

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// The keys the router hands to controls and their window: Enter, and a window's key preview.
#include <QApplication>
#include <string>
#include <vector>

#include "fixture.h"
#include "shell/testing/lesson_test.h"

using KeyRouter = LessonTest<TFrm_Fixture>;

// Enter presses the button that holds the focus, once; typed in an edit box it presses no button.
TEST_F(KeyRouter, EnterPressesTheFocusedButtonAndNothingElse)
{
    int clicks = 0;
    form->Btn_Show->OnClick = [&](TObject*) { ++clicks; };
    form->Btn_Fail->OnClick = [&](TObject*) { clicks += 100; };
    form->Btn_Show->SetFocus();
    QTest::keyClick(form->Btn_Show->Widget(), Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
    form->Edt_Own->SetFocus();
    QTest::keyClick(form->Edt_Own->Widget(), Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
}

// With KeyPreview the window hears a control's key before the control does, and a key it takes
// (set to 0) never reaches the control; without it the control alone hears the key.
TEST_F(KeyRouter, TheWindowHearsKeysFirstOnlyWithKeyPreview)
{
    struct Case {
        bool preview;
        bool windowTakes;
        std::vector<std::string> heard;
    } cases[] = {
        {false, false, {"box"}}, {true, false, {"window", "box"}}, {true, true, {"window"}}};
    for (const Case& c : cases) {
        std::vector<std::string> heard;
        form->SetKeyPreview(c.preview);
        form->OnKeyDown = [&](TObject*, Word& key, TShiftState) {
            heard.push_back("window");
            if (c.windowTakes)
                key = 0;
        };
        form->Edt_Own->OnKeyDown = [&](TObject*, Word&, TShiftState) { heard.push_back("box"); };
        form->Edt_Own->SetFocus();
        QTest::keyClick(form->Edt_Own->Widget(), Qt::Key_A);
        EXPECT_EQ(heard, c.heard) << "preview " << c.preview << ", taken " << c.windowTakes;
    }
}

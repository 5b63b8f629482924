// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "main.h"
#include "shell/testing/lesson_test.h"

using PrintName = LessonTest<TFrm_Main>;

TEST_F(PrintName, StartsWithOneSpaceAndTheButtonFocused)
{
    EXPECT_EQ(TextOf(form->Edt_Name), " ");
    // Asking the window for its focus widget, not the application, gives an answer even when the
    // window is not the active one.
    EXPECT_EQ(form->Widget()->focusWidget(), form->Btn_Name->Widget());
}

TEST_F(PrintName, EachClickWritesTheNameAlone)
{
    // Text put in beforehand shows that the click replaces what the box holds; the second click
    // shows that the name is not appended to itself.
    form->Edt_Name->SetText("typed by the learner"_t);
    Click(form->Btn_Name);
    EXPECT_EQ(TextOf(form->Edt_Name), "سعيد ناجي يوسف");
    Click(form->Btn_Name);
    EXPECT_EQ(TextOf(form->Edt_Name), "سعيد ناجي يوسف");
}

TEST_F(PrintName, BothControlsAreRightToLeftAtTheirPlaces)
{
    EXPECT_EQ(Utf8(form->Caption()), "مثال 1");
    EXPECT_EQ(form->Btn_Name->Widget()->geometry(), QRect(304, 200, 75, 25));
    EXPECT_EQ(form->Edt_Name->Widget()->geometry(), QRect(280, 128, 121, 21));
    EXPECT_TRUE(form->Btn_Name->UseRightToLeftAlignment());
    EXPECT_TRUE(form->Edt_Name->UseRightToLeftAlignment());
}

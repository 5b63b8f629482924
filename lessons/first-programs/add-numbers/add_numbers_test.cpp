// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include <QLineEdit>

#include "main.h"
#include "shell/testing/lesson_test.h"

using AddNumbers = LessonTest<TFrm_Main>;

// Types two texts into the form, presses Add and checks the sum or the error box. Each row of the
// table starts from a blank result box, so a blank afterwards shows that the press wrote nothing.
// Further tests check a press after an error, and the layout and focus.
struct Sum {
    const char* no1;
    const char* no2;
    const char* result; // what the result box holds after the click
    const char* error;  // the error box's text, or nullptr
};

TEST_F(AddNumbers, AddsOrReportsTheFirstBadBox)
{
    // A leading blank is accepted but a trailing one is refused, and "$10" is read as hexadecimal
    // 16, so with 4 it gives 20. One past 2147483647 wraps to -2147483648. With "x" and "y" both
    // bad, "x" is named because the first box is converted first.
    const Sum cases[] = {
        {" ", " ", " ", "' ' is not a valid integer value."},
        {"3", "5", "8", nullptr},
        {"-7", "2", "-5", nullptr},
        {" 12", "1", "13", nullptr},
        {"12 ", "1", " ", "'12 ' is not a valid integer value."},
        {"+4", "$10", "20", nullptr},
        {"2147483647", "1", "-2147483648", nullptr},
        {"2147483648", "1", " ", "'2147483648' is not a valid integer value."},
        {"x", "y", " ", "'x' is not a valid integer value."},
        {"1", "", " ", "'' is not a valid integer value."},
        {"<b>1</b>", "2", " ", "'<b>1</b>' is not a valid integer value."},
    };
    for (const Sum& c : cases) {
        SCOPED_TRACE(std::string(c.no1) + " + " + c.no2);
        form->Edt_No1->SetText(T(c.no1));
        form->Edt_No2->SetText(T(c.no2));
        form->Edt_Result->SetText(" "_t);
        const auto boxes = AnswerBoxes([&] { Click(form->Btn_Add); });
        EXPECT_EQ(TextOf(form->Edt_Result), c.result);
        if (c.error) {
            // Guards the boxes[0] reads below; a mismatch ends the whole test, so later rows do
            // not run.
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, c.error);
            EXPECT_EQ(boxes[0].title, "add-numbers");
            EXPECT_TRUE(boxes[0].error);
        } else {
            EXPECT_TRUE(boxes.empty());
        }
    }
}

TEST_F(AddNumbers, AnswersTheNextClickAfterTheErrorBox)
{
    AnswerBoxes([&] { Click(form->Btn_Add); });
    form->Edt_No1->SetText("3"_t);
    form->Edt_No2->SetText("5"_t);
    Click(form->Btn_Add);
    EXPECT_EQ(TextOf(form->Edt_Result), "8");
}

TEST_F(AddNumbers, BoxesAreRightToLeftAtTheirPlaces)
{
    ExpectPlaces({{form->Edt_No1, 176, 80, 121, 21, true},
                  {form->Edt_No2, 336, 80, 121, 21, true},
                  {form->Edt_Result, 264, 128, 121, 21, true},
                  {form->Btn_Add, 280, 208, 75, 25, true}});
    auto* edit = static_cast<QLineEdit*>(form->Edt_No1->Widget());
    // AlignAbsolute keeps Qt from mirroring AlignRight to the left edge in a right-to-left widget.
    EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight | Qt::AlignAbsolute);
    EXPECT_EQ(form->Widget()->focusWidget(), form->Edt_No1->Widget());
}

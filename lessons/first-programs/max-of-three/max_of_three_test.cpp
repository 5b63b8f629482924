// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "main.h"
#include "runtime/convert.h"
#include "shell/testing/lesson_test.h"

using MaxOfThree = LessonTest<TFrm_Main>;

// Fills three boxes, presses one of two buttons and checks which box's text was copied to the
// result. Both buttons run through the same rows, with separate checks where their precision makes
// them differ. A null error means that no box may appear.
struct Boxes {
    const char* no1;
    const char* no2;
    const char* no3;
    const char* max; // the text copied into Edt_Max, or what it keeps
    const char* error;
};

// The result box is blanked first, so a blank afterwards shows that a conversion failed before
// anything was copied. A failed size check returns from this helper alone, and it keeps boxes[0]
// from being read when the list is empty.
void Check(TFrm_Main* form, TButton* button, const Boxes& c)
{
    SCOPED_TRACE(Utf8(button->Caption()) + ": " + c.no1 + " | " + c.no2 + " | " + c.no3);
    form->Edt_No1->SetText(T(c.no1));
    form->Edt_No2->SetText(T(c.no2));
    form->Edt_No3->SetText(T(c.no3));
    form->Edt_Max->SetText(" "_t);
    const auto boxes = AnswerBoxes([&] { Click(button); });
    EXPECT_EQ(TextOf(form->Edt_Max), c.max);
    ASSERT_EQ(boxes.size(), c.error ? 1u : 0u);
    if (c.error) {
        EXPECT_EQ(boxes[0].text, c.error);
    }
}

// Both buttons reach the same answer; Edt_No2 is marked "2" so that ties show which box won.
const Boxes kCases[] = {
    {"3", "5", "1", "5", nullptr},
    {"7", "7.0", "2", "7.0", nullptr},
    {"4", "2", "4.0", "4.0", nullptr},
    {"1", "1.0", "1.00", "1.00", nullptr},
    {" 9", "1", "2", " 9", nullptr},
    {"-1", "-1.5", "-2", "-1", nullptr},
    {"1E2", "99", "+5", "1E2", nullptr},
    {"x", "1", "2", " ", "'x' is not a valid floating point value."},
    {"1", "", "2", " ", "'' is not a valid floating point value."},
    {"1", "2", " ", " ", "' ' is not a valid floating point value."},
};

TEST_F(MaxOfThree, BothButtonsGiveTiesToTheLaterBoxAndCopyTheText)
{
    for (TButton* button : {form->Btn_MAx, form->Btn_Max2})
        for (const Boxes& c : kCases)
            Check(form, button, c);
}

TEST_F(MaxOfThree, ReadsTheRegionalSeparator)
{
    SetDecimalSeparator(',');
    for (TButton* button : {form->Btn_MAx, form->Btn_Max2}) {
        // With a comma as separator, -1 beats -1,5 and 2,5 beats 2,25, while the dot in "1.5" is
        // now refused.
        Check(form, button, {"-1", "-1,5", "-2", "-1", nullptr});
        Check(form, button, {"2,5", "2,25", "1", "2,5", nullptr});
        Check(form, button, {"1.5", "1", "0", " ", "'1.5' is not a valid floating point value."});
    }
    // Restores the dot, since the setting does not belong to the form and would carry over into
    // later tests.
    SetDecimalSeparator('.');
}

// The first button keeps 64-bit reals, the second compares what the conversion gives.
TEST_F(MaxOfThree, OnlyTheSecondButtonComparesAtFullPrecision)
{
    // As a 64-bit real the first number rounds to exactly 1, so "a > b" is false and the second
    // box wins over 0. The extended type still holds the difference, so the other button copies
    // the first box.
    Check(form, form->Btn_MAx, {"1.0000000000000000002", "1", "0", "1", nullptr});
    Check(form, form->Btn_Max2,
          {"1.0000000000000000002", "1", "0", "1.0000000000000000002", nullptr});
    // Storing 1E400 in a Double overflows before any comparison, so the result stays blank. The
    // second button never stores it: 1 is not greater, 1E400 is greater than 2, and its text is
    // copied.
    Check(form, form->Btn_MAx, {"1", "1E400", "2", " ", "Floating point overflow."});
    Check(form, form->Btn_Max2, {"1", "1E400", "2", "1E400", nullptr});
}

TEST_F(MaxOfThree, WindowAndControlsAtTheirPlaces)
{
    EXPECT_EQ(Utf8(form->Caption()), "مثال 3");
    EXPECT_TRUE(form->UseRightToLeftAlignment());
    ExpectPlaces({
        {form->Edt_No1, 200, 32, 121, 21, false},
        {form->Edt_No2, 200, 64, 121, 21, false},
        {form->Edt_No3, 200, 88, 121, 21, false},
        {form->Edt_Max, 200, 168, 121, 21, false},
        {form->Btn_MAx, 232, 256, 75, 25, false},
        {form->Btn_Max2, 232, 296, 75, 25, true},
    });
    EXPECT_EQ(TextOf(form->Edt_Max), " ");
    EXPECT_EQ(form->Widget()->focusWidget(), form->Edt_No1->Widget());
}

TEST_F(MaxOfThree, StartTextsGiveFive)
{
    Click(form->Btn_MAx);
    EXPECT_EQ(TextOf(form->Edt_Max), "5");
    // Without this reset the "5" from the first button would satisfy the last check even if the
    // second wrote nothing.
    form->Edt_Max->SetText(" "_t);
    Click(form->Btn_Max2);
    EXPECT_EQ(TextOf(form->Edt_Max), "5");
}

TEST_F(MaxOfThree, TheFirstBadBoxIsReported)
{
    // Both handlers convert the second box before the third, so "a" raises the error and "b" is
    // never read.
    for (TButton* button : {form->Btn_MAx, form->Btn_Max2})
        Check(form, button, {"1", "a", "b", " ", "'a' is not a valid floating point value."});
}

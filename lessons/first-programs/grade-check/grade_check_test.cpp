// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "main.h"
#include "runtime/convert.h"
#include "shell/testing/lesson_test.h"

using GradeCheck = LessonTest<TFrm_Main>;

// Drives one average through the If button and the Case button and compares the grade word each
// leaves. Every press starts with this marker in the grade box; neither handler writes it, so
// finding it afterwards means the handler stopped before setting a grade. The table rows go
// through CheckBoth to Check, which also compares the error box.
const char* const kKept = "kept"; // what Edt_Grd holds before each press

// One average with the outcome expected from each button, kept apart because the two handlers pick
// their ranges differently. A row that leaves out the error texts gets null for both, which means
// no box may appear.
struct Average {
    const char* avg;
    const char* byIf;   // the word, or kKept when the button fails
    const char* byCase; // likewise
    const char* ifError = nullptr;
    const char* caseError = nullptr;
};

// Sets both boxes afresh, so one press cannot influence the next. It must return void because
// ASSERT_EQ leaves by a plain return, and that return ends this helper alone: the caller goes on
// with its next row.
void Check(TFrm_Main* form, TButton* button, const char* avg, const char* word, const char* error)
{
    SCOPED_TRACE(Utf8(button->Caption()) + ": [" + avg + "]");
    form->Edt_Avg->SetText(T(avg));
    form->Edt_Grd->SetText(T(kKept));
    const auto boxes = AnswerBoxes([&] { Click(button); });
    EXPECT_EQ(TextOf(form->Edt_Grd), word);
    ASSERT_EQ(boxes.size(), error ? 1u : 0u);
    if (error) {
        EXPECT_EQ(boxes[0].text, error);
        EXPECT_EQ(boxes[0].title, "grade-check");
        EXPECT_TRUE(boxes[0].error);
    }
}

void CheckBoth(TFrm_Main* form, const Average& a)
{
    Check(form, form->Btn_If, a.avg, a.byIf, a.ifError);
    Check(form, form->Btn_Case, a.avg, a.byCase, a.caseError);
}

// These must match the literals in the two click handlers exactly, so a changed word has to be
// changed in both files.
const char* const kFail = "راسب";
const char* const kPass = "مقبول";
const char* const kGood = "جيد";
const char* const kVeryGood = "جيد جدا";
const char* const kExcellent = "ممتاز";
const char* const kInputError = "خطأ في الادخال";

TEST_F(GradeCheck, StartTextGivesExcellentFromBoth)
{
    EXPECT_EQ(TextOf(form->Edt_Avg), " 99");
    EXPECT_EQ(TextOf(form->Edt_Grd), " ");
    Click(form->Btn_If);
    EXPECT_EQ(TextOf(form->Edt_Grd), kExcellent);
    // Blanks the word left by the first button, so the second has to write it itself.
    form->Edt_Grd->SetText(" "_t);
    Click(form->Btn_Case);
    EXPECT_EQ(TextOf(form->Edt_Grd), kExcellent);
}

TEST_F(GradeCheck, BoundariesAndWhereTheButtonsDisagree)
{
    // At 65 the If chain has passed "< 65" and gives the better word, while the Case still counts
    // 65 in 50 ... 65; 65.999 truncates to 65 as well. 100.5 is above 100 for the If but truncates
    // to 100 for the Case, and -0.5 truncates to 0. 4294967346 is 2^32 + 50, so its low 32 bits
    // select 50. 1E400 fits the extended type the If compares, but overflows when the Case stores
    // it as a Double.
    const Average cases[] = {
        {"0", kFail, kFail},
        {"49.99", kFail, kFail},
        {"50", kPass, kPass},
        {"64.99", kPass, kPass},
        {"65", kGood, kPass},
        {"65.999", kGood, kPass},
        {"66", kGood, kGood},
        {"79.5", kGood, kGood},
        {"80", kVeryGood, kVeryGood},
        {"89.99", kVeryGood, kVeryGood},
        {"90", kExcellent, kExcellent},
        {"100", kExcellent, kExcellent},
        {"100.5", kInputError, kExcellent},
        {"100.999", kInputError, kExcellent},
        {"101", kInputError, kInputError},
        {"-0.5", kFail, kFail},
        {"-1", kFail, kInputError},
        {"-5", kFail, kInputError},
        {" 7.5E1 ", kGood, kGood},
        {"+8e1", kVeryGood, kVeryGood},
        // the If chain compares at extended precision, the Case keeps a 64-bit real
        {"49.99999999999999999", kFail, kPass},
        // the Case looks at the low 32 bits of the 64-bit truncation
        {"2147483648", kInputError, kInputError},
        {"4294967346", kInputError, kPass},
        {"4294967296.5", kInputError, kFail},
        {"9223372036854774784", kInputError, kInputError},
        {"-9223372036854775808", kFail, kFail},
        {"9223372036854775808", kInputError, kKept, nullptr, "Invalid floating point operation."},
        {"-1E19", kFail, kKept, nullptr, "Invalid floating point operation."},
        {"1E400", kInputError, kKept, nullptr, "Floating point overflow."},
        // no real number: the first conversion fails and the grade box keeps its text
        {"", kKept, kKept, "'' is not a valid floating point value.",
         "'' is not a valid floating point value."},
        {" ", kKept, kKept, "' ' is not a valid floating point value.",
         "' ' is not a valid floating point value."},
        {"9 9", kKept, kKept, "'9 9' is not a valid floating point value.",
         "'9 9' is not a valid floating point value."},
        {"50,5", kKept, kKept, "'50,5' is not a valid floating point value.",
         "'50,5' is not a valid floating point value."},
    };
    for (const Average& a : cases)
        CheckBoth(form, a);
}

TEST_F(GradeCheck, ReadsTheRegionalSeparator)
{
    SetDecimalSeparator(',');
    CheckBoth(form, {"65,5", kGood, kPass});
    CheckBoth(form, {"65.5", kKept, kKept, "'65.5' is not a valid floating point value.",
                     "'65.5' is not a valid floating point value."});
    // The separator is set outside the form, so it is put back for later tests. A failed assertion
    // inside Check ends only Check, so this line is still reached.
    SetDecimalSeparator('.');
}

TEST_F(GradeCheck, AnswersTheNextClickAfterTheErrorBox)
{
    form->Edt_Avg->SetText("x"_t);
    AnswerBoxes([&] { Click(form->Btn_Case); });
    form->Edt_Avg->SetText("80"_t);
    Click(form->Btn_Case);
    EXPECT_EQ(TextOf(form->Edt_Grd), kVeryGood);
}

TEST_F(GradeCheck, WindowAndControlsAtTheirPlaces)
{
    EXPECT_EQ(Utf8(form->Caption()), "مثال 5");
    ExpectPlaces({
        {form->Btn_If, 208, 144, 75, 25, true},
        {form->Btn_Case, 208, 184, 75, 25, true},
        {form->Edt_Avg, 288, 96, 121, 21, false},
        {form->Edt_Grd, 96, 96, 121, 21, false},
    });
    // Right-to-left labels keep their right edges where the table puts them.
    EXPECT_EQ(form->Lbl_Grd->Widget()->geometry().right(), 144 + 29 - 1);
    // QRect::right() is left plus width minus one: a label at 336 that is 72 wide ends at 407.
    EXPECT_EQ(form->Lbl_Avg->Widget()->geometry().right(), 336 + 72 - 1);
    EXPECT_EQ(form->Lbl_Grd->Widget()->geometry().top(), 72);
    EXPECT_TRUE(form->Lbl_Avg->UseRightToLeftAlignment());
    // The Arabic captions fit the line of the window font: the labels keep the table's height.
    for (TLabel* label : {form->Lbl_Grd, form->Lbl_Avg})
        EXPECT_EQ(label->Widget()->height(), 13) << Utf8(label->Name());
    EXPECT_EQ(form->Widget()->focusWidget(), form->Btn_If->Widget());
}

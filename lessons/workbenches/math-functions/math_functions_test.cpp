// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "main.h"
#include "quick_loops.h"
#include "runtime/convert.h"
#include "runtime/integer.h"
#include "shell/testing/lesson_test.h"

#include <random>

using MathFunctions = LessonTest<TFrm_Main>;

using Button = TButton* TFrm_MainBase::*;

// One click: the boxes it reads (nullptr keeps the window's start text), then what the result
// box shows, or the error box's text while the result box keeps its text.
struct Case {
    // A pointer to member names the button without needing a window, so the tables can be
    // constants and Check applies each row to the form it is given.
    Button button;
    // Check puts a into Edt_Ord1, b into Edt_Ord2, x into Edt_X and y into Edt_Y, whichever of
    // them the button reads.
    const char* a;
    const char* b;
    const char* x;
    const char* y;
    // Compared only when error is null; rows that expect an error leave it empty, and Check then
    // wants kKept in the result box.
    const char* shown;
    // Null means that the click must raise no box at all.
    const char* error = nullptr;
};

// Null differs from "": a row with "" really empties the box, which is how the empty-input errors
// are reached.
constexpr const char* kStart = nullptr;
// Written into both result boxes before a click, so that a handler that writes an empty text, as
// Btn_Chr does for 0, can be told from one that writes nothing.
constexpr const char* kKept = "kept";

// Runs one row on the form: fill the four inputs, mark both result boxes, click, then compare. The
// caller says which box the button should write (result) and which must stay untouched (other). A
// failed ASSERT leaves only this function, so the caller's loop goes on with the next row.
void Check(TFrm_Main* form, TEdit* result, TEdit* other, const Case& c)
{
    // The start text is written again rather than left in place, since an earlier row on the same
    // form may have changed the box.
    auto fill = [](TEdit* box, const char* text, const char* start) {
        box->SetText(T(text ? text : start));
    };
    // Rows share one loop, so a failure needs the button's caption and inputs to tell which row it
    // was; * stands for a start text.
    SCOPED_TRACE(Utf8((form->*c.button)->Caption()) + " A=" + (c.a ? c.a : "*") +
                 " B=" + (c.b ? c.b : "*") + " X=" + (c.x ? c.x : "*") + " Y=" + (c.y ? c.y : "*"));
    fill(form->Edt_Ord1, c.a, "5");
    fill(form->Edt_Ord2, c.b, "3");
    fill(form->Edt_X, c.x, "2");
    fill(form->Edt_Y, c.y, "3");
    // Must come before the click: the comparisons below rely on the marker to see whether a box
    // was written.
    result->SetText(T(kKept));
    other->SetText(T(kKept));
    // The click runs inside AnswerBoxes, which hands back the message boxes raised meanwhile, so
    // an expected error becomes data to compare.
    const auto boxes = AnswerBoxes([&] { Click(form->*c.button); });
    // An error must surface before the handler writes its answer, so the marker is still expected
    // here.
    EXPECT_EQ(TextOf(result), c.error ? kKept : c.shown);
    EXPECT_EQ(TextOf(other), kKept);
    // ASSERT, not EXPECT: boxes[0] below would read past the end of an empty list.
    ASSERT_EQ(boxes.size(), c.error ? 1u : 0u);
    if (c.error) {
        EXPECT_EQ(boxes[0].text, c.error);
        EXPECT_TRUE(boxes[0].error);
    }
}

// clang-format off
const Case kOrdinalCases[] = {
    // the start texts
    {&TFrm_MainBase::Btn_Inc, kStart, kStart, kStart, kStart, "6"},
    {&TFrm_MainBase::Btn_Dec, kStart, kStart, kStart, kStart, "4"},
    {&TFrm_MainBase::Btn_IncXY, kStart, kStart, kStart, kStart, "8"},
    {&TFrm_MainBase::Btn_DecXY, kStart, kStart, kStart, kStart, "2"},
    {&TFrm_MainBase::Btn_Succ, kStart, kStart, kStart, kStart, "6"},
    {&TFrm_MainBase::Btn_Pred, kStart, kStart, kStart, kStart, "4"},
    {&TFrm_MainBase::Btn_Ord, kStart, kStart, kStart, kStart, "53"},
    {&TFrm_MainBase::Btn_Chr, kStart, kStart, kStart, kStart, "\x05"},
    {&TFrm_MainBase::Btn_High, kStart, kStart, kStart, kStart, "2147483647"},
    {&TFrm_MainBase::Btn_Low, kStart, kStart, kStart, kStart, "-2147483648"},
    // wrap-around and readings
    {&TFrm_MainBase::Btn_Inc, "2147483647", kStart, kStart, kStart, "-2147483648"},
    {&TFrm_MainBase::Btn_Dec, "-2147483648", kStart, kStart, kStart, "2147483647"},
    {&TFrm_MainBase::Btn_IncXY, "2147483647", "2147483647", kStart, kStart, "-2"},
    {&TFrm_MainBase::Btn_DecXY, "-2147483648", "1", kStart, kStart, "2147483647"},
    {&TFrm_MainBase::Btn_Inc, " 5", kStart, kStart, kStart, "6"},
    {&TFrm_MainBase::Btn_Inc, "$FF", kStart, kStart, kStart, "256"},
    {&TFrm_MainBase::Btn_Inc, "", kStart, kStart, kStart, "", "'' is not a valid integer value."},
    {&TFrm_MainBase::Btn_Inc, "5 ", kStart, kStart, kStart, "", "'5 ' is not a valid integer value."},
    {&TFrm_MainBase::Btn_IncXY, "x", "y", kStart, kStart, "", "'x' is not a valid integer value."},
    {&TFrm_MainBase::Btn_DecXY, "1", "2.0", kStart, kStart, "", "'2.0' is not a valid integer value."},
    // characters
    {&TFrm_MainBase::Btn_Ord, "A", kStart, kStart, kStart, "65"},
    {&TFrm_MainBase::Btn_Ord, "ا", kStart, kStart, kStart, "199"},
    {&TFrm_MainBase::Btn_Ord, "ے", kStart, kStart, kStart, "255"},
    {&TFrm_MainBase::Btn_Chr, "65", kStart, kStart, kStart, "A"},
    {&TFrm_MainBase::Btn_Chr, "321", kStart, kStart, kStart, "A"},
    {&TFrm_MainBase::Btn_Chr, "199", kStart, kStart, kStart, "ا"},
    {&TFrm_MainBase::Btn_Chr, "-1", kStart, kStart, kStart, "ے"},
    {&TFrm_MainBase::Btn_Chr, "0", kStart, kStart, kStart, ""},
    {&TFrm_MainBase::Btn_Chr, "256", kStart, kStart, kStart, ""},
    {&TFrm_MainBase::Btn_Chr, "A", kStart, kStart, kStart, "", "'A' is not a valid integer value."},
    {&TFrm_MainBase::Btn_Succ, "9", kStart, kStart, kStart, ":"},
    {&TFrm_MainBase::Btn_Succ, "xyz", kStart, kStart, kStart, "y"},
    {&TFrm_MainBase::Btn_Succ, "ے", kStart, kStart, kStart, ""},
    {&TFrm_MainBase::Btn_Pred, "ا", kStart, kStart, kStart, "ئ"},
    {&TFrm_MainBase::Btn_Pred, " ", kStart, kStart, kStart, "\x1f"},
    {&TFrm_MainBase::Btn_Succ, "", kStart, kStart, kStart, "", "The text is empty: it has no first character."},
    {&TFrm_MainBase::Btn_Pred, "", kStart, kStart, kStart, "", "The text is empty: it has no first character."},
    {&TFrm_MainBase::Btn_Ord, "", kStart, kStart, kStart, "", "The text is empty: it has no first character."},
};

const Case kMathCases[] = {
    // the start texts
    {&TFrm_MainBase::Btn_Round, kStart, kStart, kStart, kStart, "2"},
    {&TFrm_MainBase::Btn_Trunc, kStart, kStart, kStart, kStart, "2"},
    {&TFrm_MainBase::Btn_Int, kStart, kStart, kStart, kStart, "2"},
    {&TFrm_MainBase::Btn_Frac, kStart, kStart, kStart, kStart, "0"},
    {&TFrm_MainBase::Btn_Abs, kStart, kStart, kStart, kStart, "2"},
    {&TFrm_MainBase::Btn_Exp, kStart, kStart, kStart, kStart, "7.38905609893065"},
    {&TFrm_MainBase::Btn_Ln, kStart, kStart, kStart, kStart, "0.693147180559945"},
    {&TFrm_MainBase::Btn_Pwr, kStart, kStart, kStart, kStart, "8"},
    {&TFrm_MainBase::Btn_Pwr2, kStart, kStart, kStart, kStart, "8"},
    {&TFrm_MainBase::Btn_Pwr3, kStart, kStart, kStart, kStart, "8"},
    {&TFrm_MainBase::Btn_Sqr, kStart, kStart, kStart, kStart, "4"},
    {&TFrm_MainBase::Btn_Sqrt, kStart, kStart, kStart, kStart, "1.4142135623731"},
    {&TFrm_MainBase::Btn_Sin, kStart, kStart, kStart, kStart, "0.909297426825682"},
    {&TFrm_MainBase::Btn_Cos, kStart, kStart, kStart, kStart, "-0.416146836547142"},
    {&TFrm_MainBase::Btn_I2S, kStart, kStart, kStart, kStart, "99"},
    {&TFrm_MainBase::Btn_S2I, kStart, kStart, kStart, kStart, "99"},
    {&TFrm_MainBase::Btn_F2S, kStart, kStart, kStart, kStart, "9.9"},
    {&TFrm_MainBase::Btn_S2F, kStart, kStart, kStart, kStart, "9.9"},
    {&TFrm_MainBase::Btn_PI, kStart, kStart, kStart, kStart, "3.14159265358979"},
    {&TFrm_MainBase::Btn_Mod, kStart, kStart, kStart, kStart, "2"},
    {&TFrm_MainBase::Btn_Mod2, kStart, kStart, kStart, kStart, "2"},
    {&TFrm_MainBase::Btn_Odd, kStart, kStart, kStart, kStart, "زوجي"},
    {&TFrm_MainBase::Btn_Sqrt2, kStart, kStart, kStart, kStart, "1.25992104989487"},
    {&TFrm_MainBase::Btn_Pi2, kStart, kStart, kStart, kStart, "3.14285714285714"},
    {&TFrm_MainBase::Btn_Abs2, kStart, kStart, kStart, kStart, "2"},
    {&TFrm_MainBase::Btn_Fact, kStart, kStart, kStart, kStart, "2"},
    {&TFrm_MainBase::Btn_Sqrt3, kStart, kStart, kStart, kStart, "0"},
    // rounding, truncation and parts
    {&TFrm_MainBase::Btn_Round, kStart, kStart, "2.5", kStart, "2"},
    {&TFrm_MainBase::Btn_Round, kStart, kStart, "3.5", kStart, "4"},
    {&TFrm_MainBase::Btn_Round, kStart, kStart, "-2.5", kStart, "-2"},
    {&TFrm_MainBase::Btn_Round, kStart, kStart, "2.6", kStart, "3"},
    {&TFrm_MainBase::Btn_Round, kStart, kStart, "1234567890123456789", kStart, "1.23456789012346E18"},
    {&TFrm_MainBase::Btn_Round, kStart, kStart, "1E19", kStart, "", "Invalid floating point operation."},
    {&TFrm_MainBase::Btn_Trunc, kStart, kStart, "-2.7", kStart, "-2"},
    {&TFrm_MainBase::Btn_Trunc, kStart, kStart, "3000000000", kStart, "-1294967296"},
    {&TFrm_MainBase::Btn_Trunc, kStart, kStart, "4294967296", kStart, "0"},
    {&TFrm_MainBase::Btn_Trunc, kStart, kStart, "-9223372036854775809", kStart, "", "Invalid floating point operation."},
    {&TFrm_MainBase::Btn_Int, kStart, kStart, "-2.7", kStart, "-2"},
    {&TFrm_MainBase::Btn_Frac, kStart, kStart, "2.7", kStart, "0.7"},
    {&TFrm_MainBase::Btn_Frac, kStart, kStart, "-2.7", kStart, "-0.7"},
    {&TFrm_MainBase::Btn_Abs, kStart, kStart, " 007", kStart, "7"},
    {&TFrm_MainBase::Btn_Abs, kStart, kStart, "abc", kStart, "", "'abc' is not a valid floating point value."},
    // exponential, logarithm, powers and roots
    {&TFrm_MainBase::Btn_Exp, kStart, kStart, "710", kStart, "", "Floating point overflow."},
    {&TFrm_MainBase::Btn_Exp, kStart, kStart, "-800", kStart, "0"},
    {&TFrm_MainBase::Btn_Ln, kStart, kStart, "0", kStart, "", "Floating point division by zero."},
    {&TFrm_MainBase::Btn_Ln, kStart, kStart, "-1", kStart, "", "Invalid floating point operation."},
    {&TFrm_MainBase::Btn_Sqr, kStart, kStart, "1E200", kStart, "", "Floating point overflow."},
    {&TFrm_MainBase::Btn_Pwr, kStart, kStart, "2", "10", "1024"},
    {&TFrm_MainBase::Btn_Pwr, kStart, kStart, "-2", "3", "-8"},
    {&TFrm_MainBase::Btn_Pwr, kStart, kStart, "0", "0", "1"},
    {&TFrm_MainBase::Btn_Pwr, kStart, kStart, "-2", "0.5", "", "Invalid floating point operation."},
    {&TFrm_MainBase::Btn_Pwr, kStart, kStart, "0", "-1", "", "Floating point division by zero."},
    {&TFrm_MainBase::Btn_Pwr, kStart, kStart, "0", "-0.5", "", "Floating point division by zero."},
    {&TFrm_MainBase::Btn_Pwr, kStart, kStart, "2", "y", "", "'y' is not a valid floating point value."},
    {&TFrm_MainBase::Btn_Pwr3, kStart, kStart, "-2", "3", "", "Invalid floating point operation."},
    {&TFrm_MainBase::Btn_Pwr3, kStart, kStart, "0", "3", "", "Floating point division by zero."},
    {&TFrm_MainBase::Btn_Pwr3, kStart, kStart, "2", "0", "1"},
    {&TFrm_MainBase::Btn_Pwr3, kStart, kStart, "2", "0.5", "", "'0.5' is not a valid integer value."},
    {&TFrm_MainBase::Btn_Sqrt2, kStart, kStart, "8", "3", "2"},
    {&TFrm_MainBase::Btn_Sqrt2, kStart, kStart, "16", "2", "4"},
    {&TFrm_MainBase::Btn_Sqrt2, kStart, kStart, "0", "0", "", "Floating point division by zero."},
    {&TFrm_MainBase::Btn_Sqrt2, kStart, kStart, "-8", "0", "", "Invalid floating point operation."},
    {&TFrm_MainBase::Btn_Sqrt2, kStart, kStart, "8", "0", "", "Floating point division by zero."},
    {&TFrm_MainBase::Btn_Sqrt, kStart, kStart, "-4", kStart, "خطأ جذر تربيعي لقيمة سا لبه"},
    {&TFrm_MainBase::Btn_Sqrt, kStart, kStart, "-0", kStart, "0"},
    {&TFrm_MainBase::Btn_Sqrt, kStart, kStart, "16", kStart, "4"},
    {&TFrm_MainBase::Btn_Sqrt3, kStart, kStart, "-4", kStart, "خطأ لايمكن ايجاد جذر سالب"},
    {&TFrm_MainBase::Btn_Sqrt3, kStart, kStart, "16", kStart, "4"},
    {&TFrm_MainBase::Btn_Sqrt3, kStart, kStart, "15", kStart, "0"},
    {&TFrm_MainBase::Btn_Sqrt3, kStart, kStart, "1", kStart, "1"},
    {&TFrm_MainBase::Btn_Sqrt3, kStart, kStart, "0", kStart, "0"},
    {&TFrm_MainBase::Btn_Sin, kStart, kStart, "9223372036854775808", kStart, "0"},
    {&TFrm_MainBase::Btn_Cos, kStart, kStart, "-1E300", kStart, "0"},
    // the lesson's own versions
    {&TFrm_MainBase::Btn_Abs2, kStart, kStart, "-2.50", kStart, "2.5"},
    {&TFrm_MainBase::Btn_Abs2, kStart, kStart, " 007", kStart, " 007"},
    {&TFrm_MainBase::Btn_Abs2, kStart, kStart, "+5", kStart, "+5"},
    {&TFrm_MainBase::Btn_Abs2, kStart, kStart, "5,", kStart, "", "'5,' is not a valid floating point value."},
    {&TFrm_MainBase::Btn_Fact, kStart, kStart, "12", kStart, "479001600"},
    {&TFrm_MainBase::Btn_Fact, kStart, kStart, "13", kStart, "1932053504"},
    {&TFrm_MainBase::Btn_Fact, kStart, kStart, "17", kStart, "-288522240"},
    {&TFrm_MainBase::Btn_Fact, kStart, kStart, "34", kStart, "0"},
    {&TFrm_MainBase::Btn_Fact, kStart, kStart, "-5", kStart, "1"},
    {&TFrm_MainBase::Btn_Fact, kStart, kStart, "2.5", kStart, "", "'2.5' is not a valid integer value."},
    {&TFrm_MainBase::Btn_Pwr2, kStart, kStart, "2", "31", "-2147483648"},
    {&TFrm_MainBase::Btn_Pwr2, kStart, kStart, "2", "32", "0"},
    {&TFrm_MainBase::Btn_Pwr2, kStart, kStart, "2", "0", "1"},
    {&TFrm_MainBase::Btn_Pwr2, kStart, kStart, "0", "-3", "1"},
    // remainder and odd or even
    {&TFrm_MainBase::Btn_Mod, kStart, kStart, "7", "3", "1"},
    {&TFrm_MainBase::Btn_Mod, kStart, kStart, "-7", "3", "-1"},
    {&TFrm_MainBase::Btn_Mod, kStart, kStart, "7", "-3", "1"},
    {&TFrm_MainBase::Btn_Mod, kStart, kStart, "7", "0", "", "Division by zero."},
    {&TFrm_MainBase::Btn_Mod, kStart, kStart, "-2147483648", "-1", "", "Integer overflow."},
    {&TFrm_MainBase::Btn_Mod2, kStart, kStart, "7", "3", "1"},
    {&TFrm_MainBase::Btn_Mod2, kStart, kStart, "-7", "3", "-1"},
    {&TFrm_MainBase::Btn_Mod2, kStart, kStart, "7", "-3", "1"},
    {&TFrm_MainBase::Btn_Mod2, kStart, kStart, "-2147483648", "-1", "0"},
    {&TFrm_MainBase::Btn_Mod2, kStart, kStart, "7", "0", "", "Floating point division by zero."},
    {&TFrm_MainBase::Btn_Mod2, kStart, kStart, "0", "0", "", "Invalid floating point operation."},
    {&TFrm_MainBase::Btn_Odd, kStart, kStart, "-3", kStart, "فردي"},
    {&TFrm_MainBase::Btn_Odd, kStart, kStart, "0", kStart, "زوجي"},
    {&TFrm_MainBase::Btn_Odd, kStart, kStart, "$B", kStart, "فردي"},
};
// clang-format on

TEST_F(MathFunctions, OrdinalButtonsWriteOnlyTheirResultBox)
{
    // Among these rows, Btn_Chr takes its number modulo 256, so 321 gives the character 65, "A",
    // and -1 gives 255. Btn_IncXY wraps: 2147483647 twice is 4294967294, less 4294967296 is -2.
    // Btn_Succ steps the first character, not the number, so "9" becomes ":".
    for (const Case& c : kOrdinalCases)
        Check(form, form->Edt_OrdRes, form->Edt_Res, c);
}

TEST_F(MathFunctions, MathButtonsWriteOnlyTheirResultBox)
{
    // The two result boxes change places compared with the ordinal test: here Edt_Res is written
    // and Edt_OrdRes must keep its marker.
    for (const Case& c : kMathCases)
        Check(form, form->Edt_Res, form->Edt_OrdRes, c);
}

TEST_F(MathFunctions, StartTexts)
{
    EXPECT_EQ(Utf8(form->Caption()), "مثال 10");
    // Check repeats the four input texts for kStart. If one changes in the form, change it there
    // too, along with the rows that count on it.
    EXPECT_EQ(TextOf(form->Edt_Ord1), "5");
    EXPECT_EQ(TextOf(form->Edt_Ord2), "3");
    EXPECT_EQ(TextOf(form->Edt_X), "2");
    EXPECT_EQ(TextOf(form->Edt_Y), "3");
    EXPECT_EQ(TextOf(form->Edt_OrdRes), "");
    EXPECT_EQ(TextOf(form->Edt_Res), "");
}

TEST_F(MathFunctions, RealTextsFollowTheRegionalSeparator)
{
    // Affects conversions in both directions, so the rows below cover a number turned into text, a
    // text turned into a number, and both in one click.
    SetDecimalSeparator(',');
    Check(form, form->Edt_Res, form->Edt_OrdRes,
          {&TFrm_MainBase::Btn_F2S, kStart, kStart, kStart, kStart, "9,9"});
    // Btn_S2F converts a text written with a point, whatever the boxes hold, so under a comma
    // separator it must fail and leave the result box alone.
    Check(form, form->Edt_Res, form->Edt_OrdRes,
          {&TFrm_MainBase::Btn_S2F, kStart, kStart, kStart, kStart, "",
           "'9.9' is not a valid floating point value."});
    Check(form, form->Edt_Res, form->Edt_OrdRes,
          {&TFrm_MainBase::Btn_Frac, kStart, kStart, "-2,7", kStart, "-0,7"});
    // Other tests write their reals with a point, so the setting must not outlast this one. A
    // failed assertion in Check returns only from Check, so this line is still reached.
    SetDecimalSeparator('.');
}

// The loop buttons at their largest inputs: each takes all of its 2147483647 steps, which holds
// the window for a few seconds (bench/handlers measures it).
TEST_F(MathFunctions, LoopButtonsAtTheirLargestInputs)
{
    // The values can be checked by hand modulo 2^32. 2147483647 leaves 7 when divided by 8, which
    // no square does, so no root is found. 1073709056 is 2^30 - 2^15, whose square is 2^60 - 2^46
    // + 2^30, leaving 2^30. An odd X to the power 2147483647 is its inverse: 3 * -1431655765 =
    // -4294967295, which wraps to 1, and so does -7 * 1227133513.
    const Case cases[] = {
        {&TFrm_MainBase::Btn_Sqrt3, kStart, kStart, "2147483647", kStart, "0"},
        {&TFrm_MainBase::Btn_Sqrt3, kStart, kStart, "1073741824", kStart, "1073709056"},
        {&TFrm_MainBase::Btn_Fact, kStart, kStart, "2147483647", kStart, "0"},
        {&TFrm_MainBase::Btn_Pwr2, kStart, kStart, "3", "2147483647", "-1431655765"},
        {&TFrm_MainBase::Btn_Pwr2, kStart, kStart, "-7", "2147483647", "1227133513"},
    };
    for (const Case& c : cases)
        Check(form, form->Edt_Res, form->Edt_OrdRes, c);
}

// What a loop button shows for X (and Y), as an integer.
Integer Pressed(TFrm_Main* form, TButton* button, Integer x, Integer y = 0)
{
    // No box is answered here, so callers must pass numbers that the button accepts without an
    // error.
    form->Edt_X->SetText(IntToStr(x));
    form->Edt_Y->SetText(IntToStr(y));
    button->Click();
    // Read straight after the click, so the handler has to finish its loop and write the result
    // before Click returns.
    return StrToInt(form->Edt_Res->Text());
}

// The buttons' loops against the quick forms: every small input, then inputs spread over the
// range, where wrapped squares and products are the interesting part.
TEST_F(MathFunctions, LoopButtonsAgreeWithTheQuickForms)
{
    // Up to 3000 no square wraps, so Btn_Sqrt3 finds true roots only: 2916 gives 54, and 2917
    // gives 0. For the factorial the range passes 34, from where the wrapped product is 0.
    for (Integer n = 0; n <= 3000; ++n) {
        ASSERT_EQ(Pressed(form, form->Btn_Fact, n), quick::Factorial(n)) << n;
        ASSERT_EQ(Pressed(form, form->Btn_Sqrt3, n), quick::WholeSquareRoot(n)) << n;
    }
    // Below 1 the factorial loop takes no step, so the starting value 1 is the answer.
    for (Integer n = -3; n < 0; ++n)
        ASSERT_EQ(Pressed(form, form->Btn_Fact, n), 1) << n;
    // Y from -3 to 0 must give 1 for every X, 0 included; larger Y brings wrapping, with 2
    // reaching 0 at Y = 32.
    for (Integer x = -20; x <= 20; ++x)
        for (Integer y = -3; y <= 300; ++y)
            ASSERT_EQ(Pressed(form, form->Btn_Pwr2, x, y), quick::Power(x, y)) << x << " " << y;

    // The fixed seed repeats the same engine sequence on each run, so a failing input turns up
    // again.
    std::mt19937 draw(7);
    // Default bounds run from 0 to the largest Integer; negative bases come from the loop above.
    std::uniform_int_distribution<Integer> any;
    // The buttons take N steps, so the limit keeps 40 rounds quick while still passing 46340,
    // where squares start to wrap.
    std::uniform_int_distribution<Integer> upTo(0, 3'000'000);
    for (int k = 0; k < 40; ++k) {
        const Integer n = upTo(draw);
        ASSERT_EQ(Pressed(form, form->Btn_Sqrt3, n), quick::WholeSquareRoot(n)) << n;
        ASSERT_EQ(Pressed(form, form->Btn_Fact, n), quick::Factorial(n)) << n;
        // Shares the engine with upTo, so adding, removing or reordering draws changes all later
        // inputs.
        const Integer x = any(draw);
        // n serves as the exponent here, which keeps this button's loop within the same limit.
        ASSERT_EQ(Pressed(form, form->Btn_Pwr2, x, n), quick::Power(x, n)) << x << " " << n;
    }
}

// Numbers whose wrapped square equals them for an i above 46340, the square root search's
// surprise: the search gives the largest such i up to N.
TEST_F(MathFunctions, WholeSquareRootFindsWrappedSquares)
{
    // Each i is chosen so that its wrapped square is positive and not below i, or a search up to N
    // would never reach it. 65537 squared is 4295098369, which wraps to 131073.
    for (const Integer i : {65537, 100000, 2000001}) {
        const Integer n = WrappingMul(i, i);
        const Integer root = Pressed(form, form->Btn_Sqrt3, n);
        // At least i, not exactly i, because a larger root may exist: for 100000, whose square
        // wraps to 1410065408, 67208864 has the same wrapped square.
        EXPECT_GE(root, i) << n;
        // Checks the answer by multiplying it back, without leaning on the quick form that the
        // next line compares with.
        EXPECT_EQ(WrappingMul(root, root), n) << n;
        EXPECT_EQ(root, quick::WholeSquareRoot(n)) << n;
    }
}

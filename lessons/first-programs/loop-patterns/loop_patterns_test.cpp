// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include <QListWidget>

#include "main.h"
#include "runtime/random.h"
#include "shell/testing/lesson_test.h"

using LoopPatterns = LessonTest<TFrm_Main>;
using Lines = std::vector<std::string>;

namespace {
Lines Joined(Lines a, const Lines& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Lines kFibonacci = {"1",   "1",   "2",    "3",    "5",    "8",    "13",
                          "21",  "34",  "55",   "89",   "144",  "233",  "377",
                          "610", "987", "1597", "2584", "4181", "6765", "10946"};
const Lines kPyramid1 = {" 1", " 1 2", " 1 2 3", " 1 2 3 4", " 1 2 3 4 5"};
const Lines kPyramid2 = {"        1", "      212", "    32123", "  4321234", "543212345"};
const Lines kDiamond = Joined(kPyramid2, {"  4321234", "    32123", "      212", "        1"});
} // namespace

TEST_F(LoopPatterns, ButtonsAppendTheirPatternsLineByLine)
{
    struct Case {
        std::vector<TButton*> presses;
        Lines lines;
    };
    const Case cases[] = {
        {{form->Btn_Feb}, kFibonacci},
        {{form->Btn_Feb, form->Btn_Feb}, Joined(kFibonacci, kFibonacci)},
        {{form->Btn_Seq}, {"3"}},
        {{form->Btn_Seq, form->Btn_Seq}, {"3", "3"}},
        {{form->Btn_Pr}, kPyramid1},
        {{form->Btn_Pr2}, kPyramid2},
        {{form->Btn_Pr3}, kDiamond},
        {{form->Btn_Pr, form->Btn_Pr2}, Joined(kPyramid1, kPyramid2)},
        {{form->Btn_Feb, form->Btn_Clr}, {}},
        {{form->Btn_Clr}, {}},
        {{form->Btn_Clr, form->Btn_Seq}, {"3"}},
    };
    for (const Case& c : cases) {
        form->Lst_Exa->Items().Clear();
        std::string trace;
        for (TButton* b : c.presses) {
            trace += Utf8(b->Caption()) + " | ";
            Click(b);
        }
        SCOPED_TRACE(trace);
        EXPECT_EQ(LinesOf(form->Lst_Exa), c.lines);
    }
}

// The generator starts at 0 as in a fresh program, so every run draws the same numbers; the
// second press goes on from where the first left off.
TEST_F(LoopPatterns, LargestAndSmallestOfTheUnseededNumbers)
{
    const Lines first = {"0",   "31",  "861", "202", "272", "671",       "318",    "161",
                         "372", "425", "82",  "474", "70",  "840",       "59",     "293",
                         "917", "367", "774", "327", "",    "Max = 917", "Min = 0"};
    const Lines second = {"697", "844", "717", "306", "162", "329",       "466",     "246",
                          "825", "279", "481", "149", "874", "287",       "772",     "976",
                          "492", "887", "827", "20",  "",    "Max = 976", "Min = 20"};
    SetRandSeed(0);
    Click(form->Btn_Feb); // earlier lines never take part
    Click(form->Btn_Max_Min);
    EXPECT_EQ(LinesOf(form->Lst_Exa), first);
    Click(form->Btn_Pr3); // other buttons draw nothing
    Click(form->Btn_Max_Min);
    EXPECT_EQ(LinesOf(form->Lst_Exa), second);
}

TEST_F(LoopPatterns, TheWindowAndItsControlsStandAtTheirPlaces)
{
    EXPECT_EQ(Utf8(form->Caption()), "مثال 9");
    // The list sets itself back to left to right; the buttons inherit the window's right to left.
    ExpectPlaces({
        {form->Lst_Exa, 8, 8, 193, 353, false},
        {form->Btn_Seq, 320, 80, 145, 25, true},
        {form->Btn_Pr, 320, 112, 145, 25, true},
        {form->Btn_Max_Min, 320, 216, 145, 25, true},
        {form->Btn_Clr, 208, 120, 83, 25, true},
        {form->Btn_Pr2, 320, 144, 145, 25, true},
        {form->Btn_Pr3, 320, 176, 145, 25, true},
        {form->Btn_Feb, 320, 48, 145, 25, true},
    });
}

// The Tab key follows the lesson's order, not the places on the window: Fibonacci, the top
// button, comes last.
TEST_F(LoopPatterns, TabMovesAlongTheLessonsOrder)
{
    const TControl* order[] = {form->Lst_Exa, form->Btn_Seq, form->Btn_Pr,  form->Btn_Max_Min,
                               form->Btn_Clr, form->Btn_Pr2, form->Btn_Pr3, form->Btn_Feb};
    for (const TControl* expected : order) {
        QWidget* focused = form->Widget()->focusWidget();
        ASSERT_EQ(focused, expected->Widget()) << Utf8(expected->Name());
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    EXPECT_EQ(form->Widget()->focusWidget(), form->Lst_Exa->Widget());
}

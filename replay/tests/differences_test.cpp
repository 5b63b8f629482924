// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "differences.h"

#include <gtest/gtest.h>

namespace {
Reading Of(Reading::Kind kind, const std::string& object, const std::string& value)
{
    Reading r;
    r.kind = kind, r.object = object, r.value = value;
    return r;
}
} // namespace

// Each kind of value in both languages: what the learner reads must name the thing and show the
// value as it would stand on the screen.
TEST(Differences, EachKindInBothLanguages)
{
    const StepGroup g{"3 + 5", "٣ + ٥", {}};
    Reading noBox = Of(Reading::kBox, "", "");
    noBox.missing = true;
    const struct {
        Reading lesson, mine;
        const char *english, *arabic;
    } cases[] = {
        {Of(Reading::kNamed, "Edt_Result", "8"), Of(Reading::kNamed, "Edt_Result", "-2"),
         "after 3 + 5, Edt_Result shows -2, the lesson shows 8",
         "بعد ٣ + ٥، Edt_Result: -2، وفي الدرس: 8"},
        // a list's lines side by side; blanks quoted, nothing said
        {Of(Reading::kNamed, "Lst", "1\n2"), Of(Reading::kNamed, "Lst", "  "),
         "after 3 + 5, Lst shows '  ', the lesson shows 1 / 2",
         "بعد ٣ + ٥، Lst: '  '، وفي الدرس: 1 / 2"},
        {Of(Reading::kNamed, "Lst", "1"), Of(Reading::kNamed, "Lst", ""),
         "after 3 + 5, Lst shows nothing, the lesson shows 1",
         "بعد ٣ + ٥، Lst: لا شيء، وفي الدرس: 1"},
        {Of(Reading::kNamed, "ChB", kTicked), Of(Reading::kNamed, "ChB", kNotTicked),
         "after 3 + 5, ChB shows no tick, the lesson shows a tick",
         "بعد ٣ + ٥، ChB: لا علامة، وفي الدرس: علامة"},
        // the marks that set a text's direction do not show
        {Of(Reading::kBox, "", "\u200E' ' is not a valid integer value."), noBox,
         "after 3 + 5, the message box shows no message box, the lesson shows ' ' is not a valid "
         "integer value.",
         "بعد ٣ + ٥، الرسالة: لا رسالة، وفي الدرس: ' ' is not a valid integer value."},
        {Of(Reading::kWindows, "", "A\nhi"), Of(Reading::kWindows, "", "A"),
         "after 3 + 5, the open windows shows A, the lesson shows A / hi",
         "بعد ٣ + ٥، النوافذ المفتوحة: A، وفي الدرس: A / hi"},
        {Of(Reading::kCount, "frm_mdi", "3"), Of(Reading::kCount, "frm_mdi", "1"),
         "after 3 + 5, the number of frm_mdi shows 1, the lesson shows 3",
         "بعد ٣ + ٥، عدد frm_mdi: 1، وفي الدرس: 3"},
        {Of(Reading::kEnd, "", "ended with exit code 0"), Of(Reading::kEnd, "", "still runs"),
         "after 3 + 5, your copy still runs, the lesson ended with exit code 0",
         "بعد ٣ + ٥، برنامجك: ما زال يعمل، وفي الدرس: انتهى برمز الخروج 0"},
        {Of(Reading::kEnd, "", "ended with exit code 0"),
         Of(Reading::kEnd, "", "crashed (Segmentation fault)"),
         "after 3 + 5, your copy crashed (Segmentation fault), the lesson ended with exit code 0",
         "بعد ٣ + ٥، برنامجك: انهار (Segmentation fault)، وفي الدرس: انتهى برمز الخروج 0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sentence(g, c.lesson, c.mine, false), c.english);
        EXPECT_EQ(Sentence(g, c.lesson, c.mine, true), c.arabic);
    }
}

// A box that opened unasked in the copy only, before a value was read.
TEST(Differences, AnUnaskedBox)
{
    const StepGroup g{"3 + 5", "3 + 5", {}};
    Reading lesson = Of(Reading::kNamed, "Edt_Result", "8"), mine = lesson;
    mine.box = "'x' is not a valid integer value.";
    EXPECT_EQ(BoxSentence(g, lesson, mine, false),
              "after 3 + 5, the message box shows 'x' is not a valid integer value., the lesson "
              "shows no message box");
}

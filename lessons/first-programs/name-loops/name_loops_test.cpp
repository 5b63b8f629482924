// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>

#include "main.h"
#include "shell/testing/lesson_test.h"

using NameLoops = LessonTest<TFrm_Main>;

namespace {
// Both bounds are included, so Numbered(2, 6) gives five lines, "2 = سعيد يوسف " to "6 = سعيد يوسف
// "; a from above to gives an empty list.
std::vector<std::string> Numbered(int from, int to)
{
    std::vector<std::string> lines;
    for (int n = from; n <= to; ++n) {
        // Appended in two steps: g++ 12 warns falsely on the concatenation at -O2.
        std::string line = std::to_string(n);
        // The space at the end is part of the text the click handlers add, and the lines are
        // compared exactly.
        line += " = سعيد يوسف ";
        lines.push_back(line);
    }
    return lines;
}

// The first list is taken by value and grown as a copy, so the caller's forLines and whileLines
// stay intact for the later cases.
std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
} // namespace

TEST_F(NameLoops, ButtonsAppendNumberedLinesUntilCleared)
{
    const auto forLines = Numbered(2, 6), whileLines = Numbered(1, 5);
    struct Case {
        std::vector<TButton*> presses;
        std::vector<std::string> lines;
    };
    // Lines follow the order of the presses, and a second press repeats its five lines instead of
    // replacing them. Clearing an empty list is tried too, alone and before a press.
    const Case cases[] = {
        {{form->Btn_For}, forLines},
        {{form->Btn_While}, whileLines},
        {{form->Btn_For, form->Btn_While}, Joined(forLines, whileLines)},
        {{form->Btn_While, form->Btn_While}, Joined(whileLines, whileLines)},
        {{form->Btn_For, form->Btn_Clear}, {}},
        {{form->Btn_Clear}, {}},
        {{form->Btn_Clear, form->Btn_While}, whileLines},
    };
    for (const Case& c : cases) {
        // All cases share one form, so the list is emptied directly first; going through Btn_Clear
        // would lean on a button that is itself being tested.
        form->Lst_Name->Items().Clear();
        std::string trace;
        for (TButton* b : c.presses) {
            trace += Utf8(b->Caption()) + " ";
            Click(b);
        }
        // The trace is built during the presses and stays in force to the end of this pass, so a
        // failed comparison names the buttons pressed.
        SCOPED_TRACE(trace);
        EXPECT_EQ(LinesOf(form->Lst_Name), c.lines);
    }
}

TEST_F(NameLoops, TheWindowAndItsControlsStandAtTheirPlaces)
{
    EXPECT_EQ(Utf8(form->Caption()), "مثال 6");
    ExpectPlaces({{form->Lst_Name, 160, 32, 193, 257, true},
                  {form->Btn_For, 424, 96, 75, 25, true},
                  {form->Btn_While, 424, 136, 75, 25, true},
                  {form->Btn_Clear, 424, 176, 75, 25, true}});
    EXPECT_EQ(form->Lst_Name->Widget()->accessibleDescription(), "Lst_Name");
}

// The list inherits right to left from the window: lines to the right, and the scroll bar, once
// the lines overflow, at the left edge.
TEST_F(NameLoops, TheRightToLeftListAlignsRightWithItsScrollBarOnTheLeft)
{
    auto* list = static_cast<QListWidget*>(form->Lst_Name->Widget());
    Click(form->Btn_For);
    // Pending layout events must run before the scroll bar's visibility is read; the five lines of
    // one press still fit.
    QApplication::processEvents();
    EXPECT_FALSE(list->verticalScrollBar()->isVisible());
    // The mask drops the vertical flags. AlignAbsolute keeps Qt from mirroring AlignRight in a
    // right-to-left widget, so right means the real right edge.
    EXPECT_EQ(list->item(0)->textAlignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight | Qt::AlignAbsolute);
    EXPECT_EQ(list->item(0)->text().toStdString(), "2 = سعيد يوسف ");

    // Four presses add 20 lines to the 5 already there, giving the 25 checked below, enough to
    // overflow the list.
    for (int i = 0; i < 4; ++i)
        Click(form->Btn_While);
    QApplication::processEvents();
    ASSERT_EQ(form->Lst_Name->Items().Count(), 25);
    const QScrollBar* bar = list->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    // The bar's left edge is mapped into the list's coordinates; lying in the left half means the
    // bar stands at the left.
    EXPECT_LT(bar->mapTo(list, QPoint(0, 0)).x(), list->width() / 2);
}

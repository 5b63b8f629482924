// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include "main.h"
#include "shell/testing/lesson_test.h"

using NumberLists = LessonTest<TFrm_Main>;

namespace {
std::vector<std::string> Numbers(std::initializer_list<int> ns)
{
    std::vector<std::string> lines;
    for (int n : ns)
        lines.push_back(std::to_string(n));
    return lines;
}

std::vector<std::string> Stepped(int from, int to, int step)
{
    std::vector<std::string> lines;
    for (int n = from; n <= to; n += step)
        lines.push_back(std::to_string(n));
    return lines;
}

std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
} // namespace

TEST_F(NumberLists, ButtonsAppendTheirNumbersUntilCleared)
{
    const auto primes = Numbers({2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31, 37, 41,
                                 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97});
    const auto odd = Stepped(1, 99, 2), even = Stepped(2, 100, 2);
    struct Case {
        std::vector<TButton*> presses;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {{form->Btn_Pri}, primes},
        {{form->Btn_Odd}, odd},
        {{form->Btn_Even}, even},
        {{form->Btn_Odd, form->Btn_Even}, Joined(odd, even)},
        {{form->Btn_Pri, form->Btn_Pri}, Joined(primes, primes)},
        {{form->Btn_Even, form->Btn_Clear}, {}},
        {{form->Btn_Clear}, {}},
        {{form->Btn_Clear, form->Btn_Pri}, primes},
    };
    for (const Case& c : cases) {
        form->Lst_No->Items().Clear();
        std::string trace;
        for (TButton* b : c.presses) {
            trace += Utf8(b->Caption()) + " | ";
            Click(b);
        }
        SCOPED_TRACE(trace);
        EXPECT_EQ(LinesOf(form->Lst_No), c.lines);
    }
}

TEST_F(NumberLists, TheWindowAndItsControlsStandAtTheirPlaces)
{
    EXPECT_EQ(Utf8(form->Caption()), "مثال 8");
    ExpectPlaces({{form->Btn_Pri, 192, 88, 129, 25, true},
                  {form->Btn_Clear, 192, 200, 129, 25, true},
                  {form->Btn_Odd, 192, 120, 129, 25, true},
                  {form->Btn_Even, 192, 152, 129, 25, true},
                  {form->Lst_No, 16, 8, 137, 425, false}});
}

// The number list sets itself back to left to right inside the right-to-left window: its lines
// align left and its scroll bar stands at the right edge.
TEST_F(NumberLists, TheLeftToRightListKeepsItsScrollBarOnTheRight)
{
    Click(form->Btn_Odd);
    QApplication::processEvents();
    auto* list = static_cast<QListWidget*>(form->Lst_No->Widget());
    EXPECT_EQ(list->item(0)->textAlignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignLeft | Qt::AlignAbsolute);
    const QScrollBar* bar = list->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_GT(bar->mapTo(list, QPoint(0, 0)).x(), list->width() / 2);
}

// The Tab key follows the lesson's order, not the places on the window: the clear button comes
// second and the list last.
TEST_F(NumberLists, TabMovesAlongTheLessonsOrder)
{
    const TControl* order[] = {form->Btn_Pri, form->Btn_Clear, form->Btn_Odd, form->Btn_Even,
                               form->Lst_No};
    for (const TControl* expected : order) {
        QWidget* focused = form->Widget()->focusWidget();
        ASSERT_EQ(focused, expected->Widget()) << Utf8(expected->Name());
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    EXPECT_EQ(form->Widget()->focusWidget(), form->Btn_Pri->Widget());
}

// Tabbing into the list keeps its current line: with none, the first Down goes to the first
// line, "2"; with one, Down goes on from it.
TEST_F(NumberLists, TheFirstDownInAListWithNoCurrentLineGoesToTheFirst)
{
    Click(form->Btn_Pri);
    struct Case {
        Integer current, afterDown;
    } cases[] = {{-1, 0}, {3, 4}};
    for (const Case& c : cases) {
        form->Btn_Pri->SetFocus();
        form->Lst_No->SetItemIndex(c.current);
        QWidget* list = form->Lst_No->Widget();
        list->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(form->Lst_No->ItemIndex(), c.current) << "taking the focus moved the line";
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(form->Lst_No->ItemIndex(), c.afterDown) << "from " << c.current;
    }
    EXPECT_EQ(Utf8(form->Lst_No->Items()[0]), "2");
}

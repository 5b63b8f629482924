// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>

#include "shell/testing/lesson_test.h"
#include "unit1.h"

using ListPattern = LessonTest<TForm1>;
using Lines = std::vector<std::string>;

namespace {
// The count must not be negative: the cast would turn -1 into a huge size and the string
// constructor would throw.
std::string Spaces(int n)
{
    return std::string(static_cast<size_t>(n), ' ');
}

// The five rows of one press, with their exact leading spaces and no trailing ones.
const Lines kTriangle = {
    Spaces(38) + "1",
    Spaces(35) + "1" + Spaces(6) + "1",
    Spaces(32) + "1" + Spaces(5) + "2" + Spaces(5) + "1",
    Spaces(29) + "1" + Spaces(5) + "3" + Spaces(5) + "3" + Spaces(5) + "1",
    Spaces(26) + "1" + Spaces(5) + "4" + Spaces(5) + "6" + Spaces(5) + "4" + Spaces(5) + "1",
};

// Builds the whole expected list after that many presses, so a comparison also proves that earlier
// lines were kept; 0 gives an empty list.
Lines Repeated(int times)
{
    Lines lines;
    for (int i = 0; i < times; ++i)
        lines.insert(lines.end(), kTriangle.begin(), kTriangle.end());
    return lines;
}
} // namespace

TEST_F(ListPattern, EachPressAppendsTheSameFiveRows)
{
    // Lengths written out by hand check the expected table itself before it is used: row 3 is 32 +
    // 1 + 5 + 1 + 5 + 1 = 45.
    const size_t lengths[] = {39, 43, 45, 48, 51};
    for (size_t i = 0; i < kTriangle.size(); ++i)
        EXPECT_EQ(kTriangle[i].size(), lengths[i]) << "row " << i + 1;
    for (int presses = 1; presses <= 3; ++presses) {
        Click(form->Button1);
        EXPECT_EQ(LinesOf(form->ListBox1), Repeated(presses)) << presses << " presses";
    }
}

// 361 pixels hold 27 lines of 13: the sixth press overflows the box, and a scroll bar appears at
// the right edge of this left-to-right list.
TEST_F(ListPattern, OverflowingLinesBringAScrollBarAndStayInOrder)
{
    auto* list = static_cast<QListWidget*>(form->ListBox1->Widget());
    for (int presses = 1; presses <= 5; ++presses)
        Click(form->Button1);
    // Qt may update the scroll bar only while handling events, so its visibility is read after
    // they have run. Five presses give 25 lines, 325 pixels, which still fit.
    QApplication::processEvents();
    EXPECT_FALSE(list->verticalScrollBar()->isVisible());
    Click(form->Button1);
    QApplication::processEvents();
    ASSERT_TRUE(list->verticalScrollBar()->isVisible());
    EXPECT_GT(list->verticalScrollBar()->mapTo(list, QPoint(0, 0)).x(), list->width() / 2);
    EXPECT_EQ(LinesOf(form->ListBox1), Repeated(6));
    // Item 29 is the last of 30 lines: 5 * 5 + 4, the fifth row of the sixth press.
    EXPECT_EQ(list->item(29)->text().toStdString(), kTriangle[4]);
}

// What lesson code and tests read of a list box besides its lines.
TEST_F(ListPattern, TheListBoxSelectsOneLineAndRefusesPositionsOutsideItsLines)
{
    Click(form->Button1);
    TListBox* box = form->ListBox1;
    EXPECT_EQ(box->ItemIndex(), -1);
    box->SetItemIndex(2);
    EXPECT_EQ(box->ItemIndex(), 2);
    // Five lines have positions 0 to 4, so 5 is just past the end and clears the selection instead
    // of leaving it at 2.
    box->SetItemIndex(5);
    EXPECT_EQ(box->ItemIndex(), -1);
    try {
        (void)box->Items()[5];
        ADD_FAILURE() << "no error for position 5";
    } catch (const EStringListError& e) {
        EXPECT_EQ(e.Message, "List index out of bounds (5)");
    }
    EXPECT_THROW((void)box->Items()[-1], EStringListError);
    // Deleting the first line moves the second to position 0; the count is checked in the Qt
    // widget too, since both must stay in step.
    box->Items().Delete(0);
    EXPECT_EQ(box->Items().Count(), 4);
    EXPECT_EQ(static_cast<QListWidget*>(box->Widget())->count(), 4);
    EXPECT_EQ(Utf8(box->Items()[0]), kTriangle[1]);
}

TEST_F(ListPattern, TheWindowIsLeftToRightWithItsControlsAtTheirPlaces)
{
    EXPECT_EQ(Utf8(form->Caption()), "مثال 26");
    EXPECT_EQ(form->ListBox1->Widget()->geometry(), QRect(88, 8, 537, 361));
    EXPECT_EQ(form->Button1->Widget()->geometry(), QRect(344, 392, 75, 25));
    EXPECT_FALSE(form->ListBox1->UseRightToLeftAlignment());
    auto* list = static_cast<QListWidget*>(form->ListBox1->Widget());
    Click(form->Button1);
    // The mask drops the vertical alignment bits. AlignAbsolute keeps left meaning left whatever
    // the layout direction.
    EXPECT_EQ(list->item(0)->textAlignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignLeft | Qt::AlignAbsolute);
}

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include "fixture.h"
#include "runtime/convert.h"
#include "shell/testing/lesson_test.h"
#include "ui/lists/lists.h"

namespace {
// A right-to-left list box of ten lines in sight, made at run time on the fixture window.
class ListBox : public LessonTest<TFrm_Fixture> {
  protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        box = new TListBox(form);
        box->SetParent(form);
        box->SetBounds(200, 140, 150, 134);
        view = static_cast<QListWidget*>(box->Widget());
        QApplication::processEvents();
    }
    void Add(int from, int to)
    {
        for (int i = from; i <= to; ++i)
            box->Items().Add(T("سطر " + std::to_string(i)));
        QApplication::processEvents();
    }
    // The line whose row is drawn at the point of the viewport, by what the view tells.
    int LineAt(QPoint p) { return view->indexAt(p).row(); }
    int TopLine() { return LineAt({5, 1}); }
    bool InSight(int line)
    {
        return view->viewport()->rect().contains(view->visualRect(view->model()->index(line, 0)));
    }
    void Key(Qt::Key key)
    {
        QTest::keyClick(view, key);
        QApplication::processEvents();
    }

    TListBox* box = nullptr;
    QListWidget* view = nullptr;
};
} // namespace

TEST_F(ListBox, LinesStandOneUnderTheOtherAndAppendingDoesNotScroll)
{
    Add(0, 99);
    const int row = view->visualRect(view->model()->index(1, 0)).top() -
                    view->visualRect(view->model()->index(0, 0)).top();
    EXPECT_GT(row, 0);
    for (int line : {0, 1, 5})
        EXPECT_EQ(LineAt({5, line * row + row / 2}), line);
    EXPECT_EQ(TopLine(), 0);
    // a page of whole lines, the scroll bar's end at the last line's top in sight
    const int shown = view->viewport()->height() / row;
    EXPECT_EQ(view->verticalScrollBar()->pageStep(), shown);
    EXPECT_EQ(view->verticalScrollBar()->maximum(), 100 - shown);
}

TEST_F(ListBox, TheSelectedLineComesIntoSightAndKeysMoveIt)
{
    Add(0, 99);
    box->SetItemIndex(60);
    QApplication::processEvents();
    EXPECT_TRUE(InSight(60));
    EXPECT_FALSE(InSight(0));
    view->setFocus();
    Key(Qt::Key_Down);
    EXPECT_EQ(box->ItemIndex(), 61);
    Key(Qt::Key_End);
    EXPECT_EQ(box->ItemIndex(), 99);
    EXPECT_TRUE(InSight(99));
    Key(Qt::Key_PageUp);
    EXPECT_LT(box->ItemIndex(), 99);
    EXPECT_TRUE(InSight(box->ItemIndex()));
    Key(Qt::Key_Home);
    EXPECT_EQ(box->ItemIndex(), 0);
    EXPECT_EQ(TopLine(), 0);
    Key(Qt::Key_Up); // the first line stays
    EXPECT_EQ(box->ItemIndex(), 0);
}

TEST_F(ListBox, AClickSelectsTheLineDrawnUnderTheMouseAndItIsPaintedSelected)
{
    Add(0, 49);
    box->SetItemIndex(30); // scrolled: the third line in sight is not line 2
    QApplication::processEvents();
    const int top = TopLine();
    ASSERT_GT(top, 0);
    const QRect third = view->visualRect(view->model()->index(top + 2, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(box->ItemIndex(), top + 2);
    const QImage shot = view->viewport()->grab().toImage();
    // the highlight colour, which the style shades a little
    const QColor mark = view->palette().color(QPalette::Active, QPalette::Highlight);
    const auto highlighted = [&](int x, int y) {
        const QColor c(shot.pixel(x, y));
        return std::abs(c.red() - mark.red()) + std::abs(c.green() - mark.green()) +
                   std::abs(c.blue() - mark.blue()) < 60;
    };
    int marked = 0;
    for (int x = third.left(); x <= third.right(); ++x)
        marked += highlighted(x, third.center().y());
    EXPECT_GT(marked, third.width() / 3);
    EXPECT_FALSE(highlighted(third.left() + 2, third.top() - 3)); // the line above is plain
}

TEST_F(ListBox, ALineInsertedInSightMovesTheLinesBelowIt)
{
    Add(0, 4);
    box->Items().Insert(1, "new"_t);
    QApplication::processEvents();
    const int row = view->visualRect(view->model()->index(1, 0)).top();
    EXPECT_EQ(Utf8(box->Items()[LineAt({5, row + 1})]), "new");
    EXPECT_EQ(Utf8(box->Items()[LineAt({5, 2 * row + 1})]), "سطر 1");
    EXPECT_EQ(LineAt({5, 7 * row}), -1); // below the last line

    // what is drawn there is the new line: its row differs from the rows of old lines
    const QImage before = view->viewport()->grab().toImage();
    box->Items().Delete(1);
    QApplication::processEvents();
    const QImage after = view->viewport()->grab().toImage();
    EXPECT_NE(before.copy(0, row, before.width(), row), after.copy(0, row, after.width(), row));
}

TEST_F(ListBox, ALineWiderThanTheBoxIsCutAtTheLeftEdgeAndItsStartStaysInSight)
{
    Add(0, 2);
    std::string wide;
    for (int i = 0; i < 40; ++i)
        wide += "كلمة ";
    box->Items().Add(T(wide));
    QApplication::processEvents();
    // every row is as wide as the box, however long its text: nothing to scroll sideways
    for (int line : {0, 3}) {
        const QRect row = view->visualRect(view->model()->index(line, 0));
        EXPECT_EQ(row, row.intersected(view->viewport()->rect()));
    }
    EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
    // the wide line's first word is drawn at the right edge, like the short lines' first words
    const QImage shot = view->viewport()->grab().toImage();
    const QRect wideRow = view->visualRect(view->model()->index(3, 0));
    const QColor base(shot.pixel(wideRow.right() - 1, wideRow.top()));
    int ink = 0;
    for (int x = wideRow.right() - 30; x < wideRow.right(); ++x)
        for (int y = wideRow.top(); y <= wideRow.bottom(); ++y)
            ink += QColor(shot.pixel(x, y)) != base;
    EXPECT_GT(ink, 0);
}

// A handler fills a long list and selects a line far down in one go, with no event handled in
// between: the line still comes into sight, and a click then hits the line drawn under it.
TEST_F(ListBox, ALineSelectedAsTheListIsFilledComesIntoSight)
{
    for (int last : {500, 5000}) {
        box->Clear();
        for (int i = 0; i <= last; ++i)
            box->Items().Add(T("سطر " + std::to_string(i)));
        box->SetItemIndex(last - 10);
        QApplication::processEvents();
        EXPECT_TRUE(InSight(last - 10)) << last;
        const QRect row = view->visualRect(view->model()->index(last - 9, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row.center());
        EXPECT_EQ(box->ItemIndex(), last - 9) << last;
    }
}

// A line reads in the order of its own text in a right-to-left box: "-7" shows its minus left of
// the 7, at the box's right edge. The minus is a bar at mid-height, the 7's right end its top bar.
TEST_F(ListBox, ALineReadsInTheOrderOfItsOwnText)
{
    box->Items().Add("-7"_t);
    QApplication::processEvents();
    const QImage shot = view->viewport()->grab().toImage();
    const QRect row = view->visualRect(view->model()->index(0, 0));
    const auto dark = [&](int x, int y) { return qGray(shot.pixel(x, y)) < 110; };
    int left = row.right(), right = row.left();
    for (int y = row.top(); y <= row.bottom(); ++y)
        for (int x = row.left(); x <= row.right(); ++x)
            if (dark(x, y))
                left = std::min(left, x), right = std::max(right, x);
    ASSERT_LT(left, right);
    EXPECT_GT(right, row.right() - row.width() / 4); // aligned at the right
    const auto middle = [&](int x) { // the mean height of the dark pixels of a column
        int sum = 0, n = 0;
        for (int y = row.top(); y <= row.bottom(); ++y)
            if (dark(x, y))
                sum += y, ++n;
        return double(sum) / std::max(1, n);
    };
    EXPECT_GT(middle(left), middle(right) + 1); // the minus lower than the 7's top
}

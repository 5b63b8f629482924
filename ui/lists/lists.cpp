// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "ui/lists/lists.h"

#include <QAccessible>
#include <QListWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "ui/core/announce.h"
#include "ui/private/qtbridge.h"

namespace {
// Every line of a list box has the same height, its ItemHeight scaled to the screen.
int ShownRowHeight(Integer itemHeight)
{
    return std::max<int>(1, int(itemHeight * ScreenLineHeight() / 13));
}

// The list box's view. Its lines are one column of rows of one height, so that a row's place is
// its number times that height: a line appended costs the same at the 100,000th line as at the
// first, where the toolkit's own list view lays all its rows out again after every insertion.
// It scrolls a whole line at a time; lines wider than the box are cut at its edge.
class LineList : public QListWidget {
  public:
    explicit LineList(const Integer* height) : height_(height)
    {
        setVerticalScrollMode(ScrollPerItem);
    }

    int RowHeight() const { return ShownRowHeight(*height_); }
    int TopRow() const { return verticalScrollBar()->value(); }
    // Whole rows the box shows at once (at least one).
    int RowsShown() const { return std::max(1, viewport()->height() / RowHeight()); }

    QRect visualRect(const QModelIndex& index) const override
    {
        if (!index.isValid() || index.model() != model())
            return {};
        return QRect(0, (index.row() - TopRow()) * RowHeight(), viewport()->width(), RowHeight());
    }
    QModelIndex indexAt(const QPoint& p) const override
    {
        if (p.y() < 0 || p.x() < 0 || p.x() >= viewport()->width())
            return {};
        return model()->index(TopRow() + p.y() / RowHeight(), 0, rootIndex());
    }
    int sizeHintForRow(int) const override { return RowHeight(); }
    // Nothing to lay out: the scroll bar follows the number of lines.
    void doItemsLayout() override { QAbstractItemView::doItemsLayout(); }
    void scrollTo(const QModelIndex& index, ScrollHint hint) override
    {
        if (!index.isValid())
            return;
        const int row = index.row(), shown = RowsShown(), top = TopRow();
        int next = top;
        switch (hint) {
        case EnsureVisible:
            if (row < top)
                next = row;
            else if (row >= top + shown)
                next = row - shown + 1;
            break;
        case PositionAtTop: next = row; break;
        case PositionAtBottom: next = row - shown + 1; break;
        case PositionAtCenter: next = row - shown / 2; break;
        }
        verticalScrollBar()->setValue(next);
    }

  protected:
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override { return TopRow() * RowHeight(); }
    bool isIndexHidden(const QModelIndex&) const override { return false; }

    void rowsInserted(const QModelIndex& parent, int start, int end) override
    {
        // Nothing to lay out again; only the rows in sight from the first new one down change.
        QAbstractItemView::rowsInserted(parent, start, end);
        updateGeometries();
        const int top = std::max(0, (start - TopRow()) * RowHeight());
        if (top < viewport()->height())
            viewport()->update(0, top, viewport()->width(), viewport()->height() - top);
    }
    // Taking the focus leaves the current line as it is: with none, the first Down goes to the
    // first line (the toolkit would make the first line current, and Down go to the second).
    // A screen reader hears the current line as the focus comes to the list.
    void focusInEvent(QFocusEvent* event) override
    {
        QAbstractScrollArea::focusInEvent(event);
        viewport()->update();
        if (currentIndex().isValid())
            TellReaders(QAccessible::Focus, currentIndex());
    }
    // A screen reader hears which line took the focus or the selection: line N is child N.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override
    {
        if (current.isValid())
            TellReaders(QAccessible::Focus, current);
        QAbstractItemView::currentChanged(current, previous);
    }
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override
    {
        TellReaders(QAccessible::SelectionAdd, selected.indexes().value(0));
        TellReaders(QAccessible::SelectionRemove, deselected.indexes().value(0));
        QAbstractItemView::selectionChanged(selected, deselected);
    }
    void updateGeometries() override
    {
        const int rows = model() ? model()->rowCount(rootIndex()) : 0;
        verticalScrollBar()->setSingleStep(1);
        verticalScrollBar()->setPageStep(RowsShown());
        verticalScrollBar()->setRange(0, std::max(0, rows - RowsShown()));
        horizontalScrollBar()->setRange(0, 0);
        QAbstractItemView::updateGeometries();
    }
    void scrollContentsBy(int, int dy) override { viewport()->scroll(0, dy * RowHeight()); }

    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers) override
    {
        const int rows = model()->rowCount(rootIndex());
        if (rows == 0)
            return {};
        const QModelIndex current = currentIndex();
        const int row = current.isValid() ? current.row() : -1;
        int next = row;
        switch (action) {
        case MoveUp:
        case MovePrevious: next = row - 1; break;
        case MoveDown:
        case MoveNext: next = row + 1; break;
        case MovePageUp: next = row - RowsShown() + 1; break;
        case MovePageDown: next = row + RowsShown() - 1; break;
        case MoveHome: next = 0; break;
        case MoveEnd: next = rows - 1; break;
        case MoveLeft:
        case MoveRight: break;
        }
        return model()->index(std::clamp(next, 0, rows - 1), 0, rootIndex());
    }
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override
    {
        const int rows = model()->rowCount(rootIndex());
        const QRect r = rect.normalized();
        const int first = std::max(0, TopRow() + r.top() / RowHeight());
        const int last = std::min(rows - 1, TopRow() + r.bottom() / RowHeight());
        QItemSelection selection;
        if (first <= last)
            selection.select(model()->index(first, 0, rootIndex()),
                             model()->index(last, 0, rootIndex()));
        selectionModel()->select(selection, command);
    }
    QRegion visualRegionForSelection(const QItemSelection& selection) const override
    {
        QRegion region;
        for (const QItemSelectionRange& range : selection)
            if (range.isValid())
                region += visualRect(range.topLeft()).united(visualRect(range.bottomRight()));
        return region;
    }

    // The rows in sight, each drawn by the item delegate as the toolkit's list view draws it. A
    // line reads in the order of its own text, as an edit box's text does: "-7" stays "-7" in a
    // right-to-left list, while a line that starts with Arabic reads right to left.
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(viewport());
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const int rows = model()->rowCount(rootIndex());
        const int first = TopRow() + std::max(0, event->rect().top()) / RowHeight();
        const int last = std::min(rows - 1, TopRow() + event->rect().bottom() / RowHeight());
        const QModelIndex current = currentIndex();
        const bool focused = hasFocus() || viewport()->hasFocus();
        const bool active = isActiveWindow();
        for (int row = first; row <= last; ++row) {
            const QModelIndex index = model()->index(row, 0, rootIndex());
            QStyleOptionViewItem o = option;
            o.rect = visualRect(index);
            o.direction = model()->data(index, Qt::DisplayRole).toString().isRightToLeft()
                              ? Qt::RightToLeft
                              : Qt::LeftToRight;
            o.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_Enabled);
            const Qt::ItemFlags flags = model()->flags(index);
            if (isEnabled() && (flags & Qt::ItemIsEnabled))
                o.state |= QStyle::State_Enabled;
            if (selectionModel()->isSelected(index))
                o.state |= QStyle::State_Selected;
            if (focused && index == current)
                o.state |= QStyle::State_HasFocus;
            o.palette.setCurrentColorGroup(!(o.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : active ? QPalette::Active
                                                    : QPalette::Inactive);
            itemDelegateForIndex(index)->paint(&painter, o, index);
        }
    }

  private:
    void TellReaders(QAccessible::Event what, const QModelIndex& line)
    {
        if (!line.isValid() || !QAccessible::isActive())
            return;
        QAccessibleEvent event(this, what);
        event.setChild(line.row());
        QAccessible::updateAccessibility(&event);
    }

    const Integer* height_;
};
} // namespace

// Alphabetical order: Latin letters compare without their case, everything else by its bytes;
// equal texts keep the order they came in.
static bool SortsBefore(const Text& a, const Text& b)
{
    const auto fold = [](unsigned char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; };
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) {
            return fold(static_cast<unsigned char>(x)) < fold(static_cast<unsigned char>(y));
        });
}

Integer TListBoxStrings::PlaceOf(const Text& s) const
{
    return !box_->sorted_ ? Count() : SortedPlace(s, SortsBefore);
}

void TListBoxStrings::Inserted(Integer index)
{
    box_->ShowInserted(index);
    NoteLineAdded(box_->list_, (*this)[index], Count());
}

void TListBoxStrings::Deleted(Integer index)
{
    delete box_->list_->takeItem(index);
    NoteLineCount(box_->list_, Count());
}

void TListBoxStrings::Cleared()
{
    box_->list_->clear();
    NoteLinesCleared(box_->list_);
}

TListBox::TListBox(TComponent* AOwner)
    : TControl(AOwner, new LineList(&itemHeight_), true), list_(static_cast<QListWidget*>(Widget()))
{
    SetColor(clWindow);
    SetBounds(0, 0, 121, 97);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Lines wider than the box are cut at its edge, as a list box without a scroll width does.
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setTextElideMode(Qt::ElideNone);
}

void TListBox::ShowInserted(Integer index)
{
    list_->insertItem(index, ToQString(items_[index]));
    ApplyAlignment(index);
}

Integer TListBox::ItemIndex() const
{
    if (multiSelect_) {
        if (Count() == 0)
            return -1;
        const int current = list_->currentRow();
        return current < 0 ? 0 : current;
    }
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    return selected.isEmpty() ? -1 : list_->row(selected.front());
}

bool TListBox::Selected(Integer index) const
{
    (void)items_[index];
    return list_->item(index)->isSelected();
}

void TListBox::SetSelected(Integer index, bool v)
{
    (void)items_[index];
    if (!multiSelect_ && v)
        list_->clearSelection();
    list_->item(index)->setSelected(v);
}

Integer TListBox::SelCount() const
{
    return static_cast<Integer>(list_->selectedItems().size());
}

void TListBox::SetMultiSelect(bool v)
{
    multiSelect_ = v;
    list_->setSelectionMode(v ? QAbstractItemView::ExtendedSelection
                              : QAbstractItemView::SingleSelection);
}

void TListBox::SetSorted(bool v)
{
    if (v == sorted_)
        return;
    sorted_ = v;
    if (!v)
        return;
    std::vector<Text> lines;
    for (Integer i = 0; i < Count(); ++i)
        lines.push_back(items_[i]);
    std::stable_sort(lines.begin(), lines.end(), SortsBefore);
    items_.Assign(lines);
}

void TListBox::SetItemIndex(Integer v)
{
    if (v < 0 || v >= Count()) {
        list_->clearSelection();
        list_->setCurrentRow(-1);
        return;
    }
    list_->setCurrentRow(v, QItemSelectionModel::ClearAndSelect);
}

void TListBox::SetItemHeight(Integer v)
{
    itemHeight_ = std::max<Integer>(1, v);
    list_->doItemsLayout();
    list_->viewport()->update();
}

void TListBox::ApplyBiDiMode()
{
    // The direction moves the scroll bar to the left edge; the lines align by the reading order,
    // whatever direction their own characters have.
    TControl::ApplyBiDiMode();
    for (Integer row = 0; row < Count(); ++row)
        ApplyAlignment(row);
}

void TListBox::ApplyAlignment(Integer row)
{
    const Qt::Alignment h = UseRightToLeftAlignment() ? Qt::AlignRight : Qt::AlignLeft;
    list_->item(row)->setTextAlignment(Qt::AlignAbsolute | Qt::AlignVCenter | h);
}

void TListBox::ApplyColor()
{
    SetBoxColor(list_, Color());
}

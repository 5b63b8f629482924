// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "ui/lists.h"

#include <QAccessible>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <algorithm>

#include "ui/announce.h"
#include "ui/qtbridge.h"

namespace {
// Every line of a list box has the same height, its ItemHeight scaled to the screen.
int ShownRowHeight(Integer itemHeight)
{
    return std::max<int>(1, int(itemHeight * ScreenLineHeight() / 13));
}

class RowHeight : public QStyledItemDelegate {
  public:
    RowHeight(QObject* parent, const Integer* height) : QStyledItemDelegate(parent), height_(height)
    {
    }
    // No width of its own: each row is as wide as the box, whatever its text.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return QSize(0, ShownRowHeight(*height_));
    }

  protected:
    // A line reads in the order of its own text, as an edit box's text does: "-7" stays "-7"
    // in a right-to-left list, while a line that starts with Arabic reads right to left.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->direction = option->text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    }

  private:
    const Integer* height_;
};

// The list box's view: the toolkit's list view with rows of one height, laid out in batches, so
// that a line appended costs the same at the 100,000th line as at the first. It scrolls a whole
// line at a time; lines wider than the box are cut at its edge.
class LineList : public QListWidget {
  public:
    LineList()
    {
        setUniformItemSizes(true);
        setLayoutMode(Batched);
        setVerticalScrollMode(ScrollPerItem);
    }

    // A line the batched layout has not reached yet is laid out with all the others before the
    // view scrolls to it, so that a line selected in the handler that filled the list comes
    // into sight.
    void scrollTo(const QModelIndex& index, ScrollHint hint) override
    {
        if (index.isValid() && !visualRect(index).isValid()) {
            setLayoutMode(SinglePass);
            doItemsLayout();
            setLayoutMode(Batched);
        }
        QListWidget::scrollTo(index, hint);
    }

  protected:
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
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override
    {
        TellReaders(QAccessible::SelectionAdd, selected.indexes().value(0));
        TellReaders(QAccessible::SelectionRemove, deselected.indexes().value(0));
        QAbstractItemView::selectionChanged(selected, deselected);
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
    : TControl(AOwner, new LineList, true), list_(static_cast<QListWidget*>(Widget()))
{
    SetColor(clWindow);
    SetBounds(0, 0, 121, 97);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    list_->setItemDelegate(new RowHeight(list_, &itemHeight_));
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
    QPalette pal = list_->palette();
    pal.setColor(QPalette::Base, ToQColor(Color()));
    list_->setPalette(pal);
}

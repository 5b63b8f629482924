#include "ui/lists.h"

#include <QListWidget>
#include <QStyledItemDelegate>
#include <algorithm>

#include "ui/qtbridge.h"

namespace {
// Every line of a list box has the same height, its ItemHeight scaled to the screen.
class RowHeight : public QStyledItemDelegate {
  public:
    RowHeight(QObject* parent, const Integer* height) : QStyledItemDelegate(parent), height_(height)
    {
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSize natural = QStyledItemDelegate::sizeHint(option, index);
        const Integer h = std::max<Integer>(1, *height_ * ScreenLineHeight() / 13);
        return QSize(natural.width(), h);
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
} // namespace

void TListBoxStrings::Inserted(Integer index)
{
    box_->ShowInserted(index);
}

void TListBoxStrings::Deleted(Integer index)
{
    delete box_->list_->takeItem(index);
}

void TListBoxStrings::Cleared()
{
    box_->list_->clear();
}

TListBox::TListBox(TComponent* AOwner)
    : TControl(AOwner, new QListWidget, true), list_(static_cast<QListWidget*>(Widget()))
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
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    return selected.isEmpty() ? -1 : list_->row(selected.front());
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

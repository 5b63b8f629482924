// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "ui/lists/listviews.h"

#include <QListWidget>
#include <QPixmap>

#include "runtime/convert.h"
#include "ui/core/strings.h"
#include "ui/drawing/imagelist.h"
#include "ui/private/qtbridge.h"

// ---- TListItem

void TListItem::SetCaption(const Text& v)
{
    caption_ = v;
    // An item gets its view in TListItems::Add; until then the caption is only stored.
    if (view_)
        view_->ShowItem(index_);
}

void TListItem::SetImageIndex(Integer v)
{
    imageIndex_ = v;
    if (view_)
        view_->ShowItem(index_);
}

// ---- TListItems

TListItems::~TListItems()
{
    // Frees only the items and leaves the widget's rows alone.
    for (TListItem* item : items_)
        delete item;
}

TListItem* TListItems::Item(Integer index) const
{
    // The check runs on the signed index, before the cast would turn -1 into a huge position.
    if (index < 0 || index >= Count())
        throw EStringListError("List index out of bounds (" + IntToStr(index) + ")");
    return items_[static_cast<size_t>(index)];
}

TListItem* TListItems::Add()
{
    auto* item = new TListItem;
    item->view_ = view_;
    // Read before the push, the count is the new item's own index: 3 for the fourth item.
    item->index_ = Count();
    items_.push_back(item);
    // The row must exist before ShowItem runs, because ShowItem writes into the row at the item's
    // index.
    view_->list_->addItem(QString());
    view_->ShowItem(item->index_);
    return item;
}

void TListItems::Delete(Integer index)
{
    // Item raises on a bad index before anything has changed, so list and widget stay in step.
    TListItem* item = Item(index);
    items_.erase(items_.begin() + index);
    delete item;
    // takeItem hands the row over to the caller, who has to delete it.
    delete view_->list_->takeItem(index);
    // The items behind the gap move up by one: after deleting 1 of 0 to 3, the former 2 and 3
    // become 1 and 2. With a stale index, SetCaption would write into another item's row.
    for (Integer i = index; i < Count(); ++i)
        items_[static_cast<size_t>(i)]->index_ = i;
}

void TListItems::Clear()
{
    for (TListItem* item : items_)
        delete item;
    items_.clear();
    view_->list_->clear();
}

// ---- TListView

TListView::TListView(TComponent* AOwner)
    : TControl(AOwner, new QListWidget, true), list_(static_cast<QListWidget*>(Widget()))
{
    SetColor(clWindow);
    SetBounds(0, 0, 250, 150);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setMovement(QListView::Static);
    list_->setResizeMode(QListView::Adjust);
    list_->setWordWrap(true);
    RouteEventsOf(list_->viewport());
    // Called directly, since SetViewStyle returns early for the style already held.
    ApplyStyle();
}

void TListView::SetItems(const std::vector<Text>& captions)
{
    items_.Clear();
    for (const Text& c : captions)
        items_.Add()->SetCaption(c);
}

void TListView::SetItemImages(const std::vector<Integer>& images)
{
    // Stops at the shorter of the two lists. SetItems builds new items without pictures, so the
    // images have to be set after it.
    for (size_t i = 0; i < images.size() && Integer(i) < items_.Count(); ++i)
        items_[Integer(i)]->SetImageIndex(images[i]);
}

void TListView::SetColumns(const std::vector<Text>& captions)
{
    columns_ = captions;
}

void TListView::SetViewStyle(TViewStyle v)
{
    if (v == style_)
        return;
    style_ = v;
    ApplyStyle();
}

void TListView::SetLargeImages(TImageList* v)
{
    large_ = v;
    // The icon size and the grid come from the image list, so a new list needs the whole layout
    // again, not just new pictures.
    ApplyStyle();
}

void TListView::SetSmallImages(TImageList* v)
{
    small_ = v;
    ApplyStyle();
}

Integer TListView::ItemIndex() const
{
    // Asks for the selection rather than the current row, which can remain after clearSelection.
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    return selected.isEmpty() ? -1 : list_->row(selected.front());
}

void TListView::SetItemIndex(Integer v)
{
    if (v < 0 || v >= items_.Count()) {
        list_->clearSelection();
        return;
    }
    list_->setCurrentRow(v, QItemSelectionModel::ClearAndSelect);
}

// Large icons take their pictures from LargeImages, every other style from SmallImages.
void TListView::ShowItem(Integer index)
{
    const TListItem* item = items_[index];
    QListWidgetItem* shown = list_->item(index);
    shown->setText(ToQString(item->caption_));
    const TImageList* images = style_ == vsIcon ? large_ : small_;
    const QImage picture = images ? images->Picture(item->imageIndex_) : QImage();
    // An empty icon removes a picture the row showed before.
    shown->setIcon(picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture)));
    const bool below = style_ == vsIcon;
    const Qt::Alignment h = below                       ? Qt::AlignHCenter
                            : UseRightToLeftAlignment() ? Qt::AlignRight
                                                        : Qt::AlignLeft;
    // Without AlignAbsolute, Qt would swap left and right in a right-to-left widget and undo the
    // side chosen above.
    shown->setTextAlignment(Qt::AlignAbsolute | h | (below ? Qt::AlignTop : Qt::AlignVCenter));
}

void TListView::ApplyStyle()
{
    const TImageList* images = style_ == vsIcon ? large_ : small_;
    const QSize icon = images ? QSize(images->Width(), images->Height()) : QSize(16, 16);
    list_->setIconSize(icon);
    switch (style_) {
    case vsIcon:
        // Pictures with their captions below, in rows along the top edge.
        list_->setViewMode(QListView::IconMode);
        // Leaves 34 pixels below the picture for the caption and keeps cells at least 64 wide: 32
        // by 32 pictures get cells of 64 by 66, 64 by 64 ones get 80 by 98.
        list_->setGridSize(QSize(std::max(icon.width() + 16, 64), icon.height() + 34));
        // Set outright: once set, a flow no longer follows the mode.
        list_->setFlow(QListView::LeftToRight);
        list_->setWrapping(true);
        break;
    case vsSmallIcon:
        // Pictures with their captions to the right, in rows along the top edge.
        list_->setViewMode(QListView::ListMode);
        // An empty size turns off the grid that the large icons set.
        list_->setGridSize(QSize());
        list_->setFlow(QListView::LeftToRight);
        list_->setWrapping(true);
        break;
    case vsList:
        // One column after another, each filled from the top.
        list_->setViewMode(QListView::ListMode);
        list_->setGridSize(QSize());
        list_->setFlow(QListView::TopToBottom);
        list_->setWrapping(true);
        break;
    case vsReport:
        // One row per item, from the top.
        list_->setViewMode(QListView::ListMode);
        list_->setGridSize(QSize());
        list_->setFlow(QListView::TopToBottom);
        // Without wrapping the rows stay in one column, the one setting that differs from vsList.
        list_->setWrapping(false);
        break;
    }
    list_->setMovement(QListView::Static);
    list_->setResizeMode(QListView::Adjust);
    list_->setSpacing(style_ == vsIcon ? 0 : 2);
    // Picture source and alignment both depend on the style, so each row is filled again.
    for (Integer i = 0; i < items_.Count(); ++i)
        ShowItem(i);
    list_->doItemsLayout();
}

void TListView::ApplyBiDiMode()
{
    TControl::ApplyBiDiMode();
    // The side a caption aligns to is stored in its row, so a new reading direction must be
    // written to each one.
    for (Integer i = 0; i < items_.Count(); ++i)
        ShowItem(i);
}

void TListView::ApplyColor()
{
    SetBoxColor(list_, Color());
}

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// The list view: items with a caption and a picture, shown as large icons (caption below the
// picture), small icons (caption to the right), a list in columns, or a report of one row each.
#include <vector>

#include "ui/core/controls.h"

class QListWidget;
class TImageList;
class TListView;

enum TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };

class TListItem {
  public:
    const Text& Caption() const { return caption_; }
    void SetCaption(const Text& v);
    Integer ImageIndex() const { return imageIndex_; }
    void SetImageIndex(Integer v);
    // The state picture, by its index in StateImages (-1: none).
    Integer StateIndex() const { return stateIndex_; }
    void SetStateIndex(Integer v) { stateIndex_ = v; }
    Integer Index() const { return index_; }

  private:
    friend class TListItems;
    friend class TListView;
    TListView* view_ = nullptr;
    Integer index_ = 0;
    Text caption_;
    Integer imageIndex_ = -1;
    Integer stateIndex_ = -1;
};

class TListItems {
  public:
    explicit TListItems(TListView* view) : view_(view) {}
    ~TListItems();
    TListItems(const TListItems&) = delete;
    TListItems& operator=(const TListItems&) = delete;
    Integer Count() const { return Integer(items_.size()); }
    // Raises EStringListError outside the list, like the items of a list box.
    TListItem* Item(Integer index) const;
    TListItem* operator[](Integer index) const { return Item(index); }
    TListItem* Add();
    void Delete(Integer index);
    void Clear();

  private:
    TListView* view_;
    std::vector<TListItem*> items_;
};

class TListView : public TControl {
  public:
    explicit TListView(TComponent* AOwner);
    TListItems& Items() { return items_; }
    // The items as a description stores them: their captions, then their pictures.
    void SetItems(const std::vector<Text>& captions);
    void SetItemImages(const std::vector<Integer>& images);
    // The captions of the report's columns.
    void SetColumns(const std::vector<Text>& captions);
    Integer ColumnCount() const { return Integer(columns_.size()); }

    TViewStyle ViewStyle() const { return style_; }
    // A change of style arranges the items again from the top-left corner.
    void SetViewStyle(TViewStyle v);
    TImageList* LargeImages() const { return large_; }
    TImageList* SmallImages() const { return small_; }
    TImageList* StateImages() const { return state_; }
    void SetLargeImages(TImageList* v);
    void SetSmallImages(TImageList* v);
    void SetStateImages(TImageList* v) { state_ = v; }
    // The selected item, or -1.
    Integer ItemIndex() const;
    void SetItemIndex(Integer v);

  protected:
    void ApplyBiDiMode() override;
    void ApplyColor() override;

  private:
    friend class TListItems;
    friend class TListItem;
    void ShowItem(Integer index);
    void ApplyStyle();

    QListWidget* list_;
    TListItems items_{this};
    std::vector<Text> columns_;
    TViewStyle style_ = vsIcon;
    TImageList* large_ = nullptr;
    TImageList* small_ = nullptr;
    TImageList* state_ = nullptr;
};

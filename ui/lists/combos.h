// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// Combo boxes: an edit field over a drop-down list. TComboBox may keep its items sorted;
// TComboBoxEx draws a picture of an image list before each item.
#include <vector>

#include "ui/core/controls.h"
#include "ui/core/strings.h"

class OneLine;
class QString;
class QComboBox;
class TComboBox;
class TCustomCombo;
class TImageList;

// The items of a combo box: every change shows in its list at once.
class TComboStrings : public TStrings {
  public:
    explicit TComboStrings(TCustomCombo* combo) : combo_(combo) {}

  protected:
    Integer PlaceOf(const Text& s) const override;
    void Inserted(Integer index) override;
    void Deleted(Integer index) override;
    void Cleared() override;

  private:
    TCustomCombo* combo_;
};

enum TComboBoxStyle { csDropDown, csDropDownList, csSimple, csExDropDown, csExDropDownList };

// What both kinds share: the list, the edit field and the selected item.
class TCustomCombo : public TControl {
  public:
    TStrings& Items() { return items_; }
    const TStrings& Items() const { return items_; }
    void SetItems(const std::vector<Text>& items) { items_.Assign(items); }
    // The selected item, or -1; a value outside the list selects none and empties the edit field.
    Integer ItemIndex() const;
    void SetItemIndex(Integer v);
    ::Text Text() const;
    void SetText(const ::Text& v);
    void SetItemHeight(Integer v) { itemHeight_ = v; }
    void SetDropDownCount(Integer v);
    void SetStyle(TComboBoxStyle v);

    TNotifyEvent OnChange;

  protected:
    TCustomCombo(TComponent* AOwner);
    void ApplyBiDiMode() override;
    void ApplyColor() override;
    bool ClicksOnRelease() const override { return false; }
    virtual bool SortedItems() const { return false; }
    QComboBox* Combo() const { return combo_; }

  private:
    friend class TComboStrings;
    // Changes the selection while the edit field keeps what it shows.
    void SelectKeepingText(Integer index);
    void TypedText();
    void AlignItem(Integer index);
    // Writes the program's text into the edit field, line breaks and all.
    void WriteEditText(const QString& text);

    QComboBox* combo_;
    // Keeps the user's line breaks out of the edit field.
    OneLine* oneLine_;
    TComboStrings items_{this};
    Integer itemHeight_ = 13;
};

class TComboBox : public TCustomCombo {
  public:
    explicit TComboBox(TComponent* AOwner) : TCustomCombo(AOwner) {}
    // A sorted box puts each item added at its place in the order of the texts.
    bool Sorted() const { return sorted_; }
    void SetSorted(bool v);

  protected:
    bool SortedItems() const override { return sorted_; }

  private:
    bool sorted_ = false;
};

class TComboBoxEx : public TCustomCombo {
  public:
    explicit TComboBoxEx(TComponent* AOwner) : TCustomCombo(AOwner) {}
    TImageList* Images() const { return images_; }
    void SetImages(TImageList* images);
    // The items with their captions, as ItemsEx holds them.
    void SetItemsEx(const std::vector<::Text>& captions) { SetItems(captions); }
    // The picture of each item, by its index in the image list (-1: none).
    Integer ImageIndex(Integer item) const;
    void SetImageIndex(Integer item, Integer image);
    void SetItemImages(const std::vector<Integer>& images);

  private:
    void ApplyIcon(Integer item);
    TImageList* images_ = nullptr;
};

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// The list box: a column of text lines with a vertical scroll bar once the lines overflow; right
// to left it aligns its lines to the right and puts the scroll bar at its left edge. It allows one
// selected line, or many (MultiSelect); a sorted box keeps its lines in alphabetical order.
#include <vector>

#include "ui/core/controls.h"
#include "ui/core/strings.h"

class QListWidget;
class TListBox;

// The items of a list box: every change shows in the box at once.
class TListBoxStrings : public TStrings {
  public:
    explicit TListBoxStrings(TListBox* box) : box_(box) {}

  protected:
    Integer PlaceOf(const Text& s) const override;
    void Inserted(Integer index) override;
    void Deleted(Integer index) override;
    void Cleared() override;

  private:
    TListBox* box_;
};

class TListBox : public TControl {
  public:
    explicit TListBox(TComponent* AOwner);

    // Lesson code reads and changes the lines as Lst_No->Items().Add(...).
    TStrings& Items() { return items_; }
    const TStrings& Items() const { return items_; }
    void SetItems(const std::vector<Text>& items) { items_.Assign(items); }
    void Clear() { items_.Clear(); }
    Integer Count() const { return items_.Count(); }

    // With one selectable line: the selected line, or -1 when none is. With many: the line that
    // holds the focus rectangle (the first while the user has not moved it), -1 in an empty list.
    // Setting a value outside the list selects nothing.
    Integer ItemIndex() const;
    void SetItemIndex(Integer v);
    // Whether one line is selected; raises EStringListError outside the list. Selecting a line of
    // a multi-selection box keeps the others selected.
    bool Selected(Integer index) const;
    void SetSelected(Integer index, bool v);
    Integer SelCount() const;
    // Many selected lines at once: clicks with Shift and Ctrl extend the selection.
    bool MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool v);
    // Kept for descriptions; a multi-selection box always extends with Shift and Ctrl.
    void SetExtendedSelect(bool) {}
    // Sorting orders the present lines; later lines go to their sorted place. Unsorting keeps
    // the present order.
    bool Sorted() const { return sorted_; }
    void SetSorted(bool v);
    // The height of one line, in pixels at 96 dpi.
    Integer ItemHeight() const { return itemHeight_; }
    void SetItemHeight(Integer v);

  protected:
    void ApplyBiDiMode() override;
    void ApplyColor() override;

  private:
    friend class TListBoxStrings;
    bool NamedByLabel() const override { return true; }
    void ShowInserted(Integer index);
    void ApplyAlignment(Integer row);

    QListWidget* list_;
    TListBoxStrings items_{this};
    Integer itemHeight_ = 13;
    bool multiSelect_ = false;
    bool sorted_ = false;
};

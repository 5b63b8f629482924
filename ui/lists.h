#pragma once
// The list box: an unsorted column of text lines with one selectable item and a vertical scroll
// bar once the lines overflow; right to left it aligns its lines to the right and puts the
// scroll bar at its left edge.
#include <vector>

#include "ui/controls.h"
#include "ui/strings.h"

class QListWidget;
class TListBox;

// The items of a list box: every change shows in the box at once.
class TListBoxStrings : public TStrings {
  public:
    explicit TListBoxStrings(TListBox* box) : box_(box) {}

  protected:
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

    // The selected line, or -1 when none is; a value outside the list selects nothing.
    Integer ItemIndex() const;
    void SetItemIndex(Integer v);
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
};

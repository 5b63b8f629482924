// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// Controls of choice: the check box (two or three states), the radio button and the radio group.
// Right to left, the box or circle stands at the right edge with the caption to its left.
#include <vector>

#include "ui/core/controls.h"
#include "ui/core/strings.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QRadioButton;
class TRadioGroup;

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TCheckBox : public TControl {
  public:
    explicit TCheckBox(TComponent* AOwner);
    const Text& Caption() const { return caption_; }
    void SetCaption(const Text& v);
    // With AllowGrayed a click steps unchecked -> grayed -> checked -> unchecked.
    bool AllowGrayed() const { return allowGrayed_; }
    void SetAllowGrayed(bool v);
    TCheckBoxState State() const;
    void SetState(TCheckBoxState v);
    // Checked only in the checked state; setting it leaves the grayed state.
    bool Checked() const { return State() == cbChecked; }
    void SetChecked(bool v) { SetState(v ? cbChecked : cbUnchecked); }
    Text AccessibleCaption() const override { return caption_; }

  protected:
    bool ClicksOnRelease() const override { return false; }

  private:
    QCheckBox* box_;
    Text caption_;
    bool allowGrayed_ = false;
};

class TRadioButton : public TControl {
  public:
    explicit TRadioButton(TComponent* AOwner);
    const Text& Caption() const { return caption_; }
    void SetCaption(const Text& v);
    // Checking one radio button unchecks the others of its parent; a click never unchecks it.
    bool Checked() const;
    void SetChecked(bool v);
    Text AccessibleCaption() const override { return caption_; }

  protected:
    bool ClicksOnRelease() const override { return false; }

  private:
    QRadioButton* button_;
    Text caption_;
};

// The items of a radio group: one radio button each, shown at once.
class TRadioGroupStrings : public TStrings {
  public:
    explicit TRadioGroupStrings(TRadioGroup* group) : group_(group) {}

  protected:
    void Inserted(Integer index) override;
    void Deleted(Integer index) override;
    void Cleared() override;

  private:
    TRadioGroup* group_;
};

// A group box whose items are radio buttons, of which at most one is chosen: none at the start,
// and once a user has chosen one, one stays chosen.
class TRadioGroup : public TControl {
  public:
    explicit TRadioGroup(TComponent* AOwner);
    const Text& Caption() const { return caption_; }
    void SetCaption(const Text& v);
    TStrings& Items() { return items_; }
    const TStrings& Items() const { return items_; }
    void SetItems(const std::vector<Text>& items) { items_.Assign(items); }
    // The chosen item, or -1 when none is; a value outside the items chooses none.
    Integer ItemIndex() const;
    void SetItemIndex(Integer v);
    Integer Columns() const { return columns_; }
    void SetColumns(Integer v);
    Text AccessibleCaption() const override { return caption_; }
    // The items stand at the group's place in the tab order.
    std::vector<QWidget*> TabWidgets() const override;

  protected:
    bool ClicksOnRelease() const override { return false; }
    void ApplyColor() override;
    void ApplyBiDiMode() override;
    void ApplyGeometry() override;
    void ApplyFont() override;

  private:
    friend class TRadioGroupStrings;
    void Arrange();
    void UpdateTabEntry();

    QGroupBox* box_;
    QButtonGroup* group_;
    std::vector<QRadioButton*> buttons_;
    TRadioGroupStrings items_{this};
    Text caption_;
    Integer columns_ = 1;
};

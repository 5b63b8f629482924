// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// The scroll bar: a value between Min and Max that the user moves with the arrows, the track and
// the thumb. A horizontal bar that reads right to left runs mirrored: the minimum has the thumb at
// the right end, and the arrows and the track move the value the other way. A vertical bar never
// mirrors.
#include "ui/core/controls.h"

class QScrollBar;

enum TScrollBarKind { sbHorizontal, sbVertical };

class TScrollBar : public TControl {
  public:
    explicit TScrollBar(TComponent* AOwner);
    // A screen reader names the bar by the label beside it.
    bool NamedByLabel() const override { return true; }

    TScrollBarKind Kind() const { return kind_; }
    void SetKind(TScrollBarKind v);
    Integer Min() const { return min_; }
    Integer Max() const { return max_; }
    Integer Position() const { return position_; }
    void SetMin(Integer v);
    void SetMax(Integer v);
    // Held between Min and the highest position the thumb can take.
    void SetPosition(Integer v);
    // Sets the three at once, changing the position once.
    void SetParams(Integer position, Integer min, Integer max);
    // What an arrow moves.
    Integer SmallChange() const { return smallChange_; }
    void SetSmallChange(Integer v);
    // What a click in the track moves.
    Integer LargeChange() const { return largeChange_; }
    void SetLargeChange(Integer v);
    // The part of the range the thumb stands for; 0 is a thumb of the bar's own size. The highest
    // position is then Max - PageSize + 1.
    Integer PageSize() const { return pageSize_; }
    void SetPageSize(Integer v);

    // Runs when the position really changes, whether the user or a handler moved it.
    TNotifyEvent OnChange;

    void Loaded() override;

  private:
    Integer HighestPosition() const;
    void Apply();
    void Moved(int value);

    QScrollBar* bar_;
    TScrollBarKind kind_ = sbHorizontal;
    Integer min_ = 0, max_ = 100, position_ = 0;
    Integer smallChange_ = 1, largeChange_ = 1, pageSize_ = 0;
    bool applying_ = false;
};

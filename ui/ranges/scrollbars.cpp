// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "ui/ranges/scrollbars.h"

#include <QScrollBar>
#include <algorithm>

TScrollBar::TScrollBar(TComponent* AOwner)
    : TControl(AOwner, new QScrollBar(Qt::Horizontal), true),
      bar_(static_cast<QScrollBar*>(Widget()))
{
    SetBounds(0, 0, 121, 17);
    // The value follows the thumb while it is dragged, as the user sees it move.
    bar_->setTracking(true);
    QObject::connect(bar_, &QScrollBar::valueChanged, [this](int v) { Moved(v); });
    Apply();
}

void TScrollBar::SetKind(TScrollBarKind v)
{
    kind_ = v;
    bar_->setOrientation(v == sbHorizontal ? Qt::Horizontal : Qt::Vertical);
}

Integer TScrollBar::HighestPosition() const
{
    return std::max(min_, pageSize_ > 1 ? max_ - pageSize_ + 1 : max_);
}

void TScrollBar::SetMin(Integer v)
{
    SetParams(position_, v, std::max(v, max_));
}

void TScrollBar::SetMax(Integer v)
{
    SetParams(position_, std::min(min_, v), v);
}

void TScrollBar::SetPosition(Integer v)
{
    SetParams(v, min_, max_);
}

void TScrollBar::SetParams(Integer position, Integer min, Integer max)
{
    min_ = min, max_ = std::max(min, max);
    // While the window is built the settings come one by one; the position is held once all
    // are in (Loaded).
    const Integer held = IsLoading() ? position : std::clamp(position, min_, HighestPosition());
    const bool changed = held != position_;
    position_ = held;
    Apply();
    if (changed && !IsLoading())
        Fire(OnChange);
}

void TScrollBar::SetSmallChange(Integer v)
{
    smallChange_ = v;
    Apply();
}

void TScrollBar::SetLargeChange(Integer v)
{
    largeChange_ = v;
    Apply();
}

void TScrollBar::SetPageSize(Integer v)
{
    pageSize_ = std::max<Integer>(0, v);
    SetParams(position_, min_, max_);
}

void TScrollBar::Loaded()
{
    position_ = std::clamp(position_, min_, HighestPosition());
    Apply();
    TControl::Loaded();
}

void TScrollBar::Apply()
{
    // The toolkit's page step is both the track's step and the thumb's share of the bar: the track
    // moves by LargeChange, the thumb keeps the style's size.
    applying_ = true;
    bar_->setRange(min_, HighestPosition());
    bar_->setSingleStep(smallChange_);
    bar_->setPageStep(largeChange_);
    bar_->setValue(position_);
    applying_ = false;
}

void TScrollBar::Moved(int value)
{
    if (applying_ || value == position_)
        return;
    position_ = value;
    if (!IsLoading())
        Fire(OnChange);
}

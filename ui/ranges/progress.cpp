// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "ui/ranges/progress.h"

#include <QProgressBar>
#include <QStyleOptionProgressBar>
#include <QStylePainter>
#include <algorithm>

#include "runtime/errors.h"

namespace {
// A bar at its minimum shows its empty groove alone: the style would draw the edge of a filled
// part of no width, a thin line at the end the bar fills from.
class ProgressBox : public QProgressBar {
  protected:
    void paintEvent(QPaintEvent* e) override
    {
        if (value() > minimum()) {
            QProgressBar::paintEvent(e);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionProgressBar option;
        initStyleOption(&option);
        option.rect = style()->subElementRect(QStyle::SE_ProgressBarGroove, &option, this);
        painter.drawControl(QStyle::CE_ProgressBarGroove, option);
    }
};
} // namespace

TProgressBar::TProgressBar(TComponent* AOwner)
    : TControl(AOwner, new ProgressBox, false), bar_(static_cast<QProgressBar*>(Widget()))
{
    SetBounds(0, 0, 150, 16);
    // The bar shows only its filled part, no percentage.
    bar_->setTextVisible(false);
    // Set at once, so that the bar never takes the toolkit's direction from its parent widget.
    ApplyBiDiMode();
    Apply();
}

void TProgressBar::SetMin(Integer v)
{
    if (v > max_)
        throw Exception("Progress bar minimum above its maximum");
    min_ = v;
    position_ = std::max(position_, min_);
    Apply();
}

void TProgressBar::SetMax(Integer v)
{
    if (v < min_)
        throw Exception("Progress bar maximum below its minimum");
    max_ = v;
    position_ = std::min(position_, max_);
    Apply();
}

void TProgressBar::SetPosition(Integer v)
{
    position_ = std::clamp(v, min_, max_);
    Apply();
}

void TProgressBar::StepBy(Integer delta)
{
    SetPosition(static_cast<Integer>(std::clamp<Int64>(Int64(position_) + delta, min_, max_)));
}

void TProgressBar::SetMirrored(bool v)
{
    mirrored_ = v;
    ApplyBiDiMode();
}

void TProgressBar::Loaded()
{
    TControl::Loaded();
    Apply();
}

void TProgressBar::ApplyBiDiMode()
{
    // The toolkit would fill a right-to-left bar from the right; here only mirroring does.
    bar_->setLayoutDirection(mirrored_ ? Qt::RightToLeft : Qt::LeftToRight);
}

void TProgressBar::Apply()
{
    // An empty range would make the toolkit show a busy bar: it shows an empty one instead.
    if (min_ == max_) {
        bar_->setRange(min_, min_ + 1);
        bar_->setValue(min_);
        return;
    }
    bar_->setRange(min_, max_);
    bar_->setValue(position_);
}

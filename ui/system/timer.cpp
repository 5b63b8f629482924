// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "ui/system/timer.h"

#include <QPointer>
#include <QTimer>

#include "ui/core/dispatch.h"

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner), timer_(new QTimer)
{
    QObject::connect(timer_, &QTimer::timeout, [this] { Tick(); });
    // Started once the event loop runs, as a timer of a window being built is.
    QTimer::singleShot(0, timer_, [this] { Apply(); });
}

TTimer::~TTimer()
{
    delete timer_;
}

void TTimer::SetEnabled(bool v)
{
    enabled_ = v;
    Apply();
}

void TTimer::SetInterval(Integer v)
{
    interval_ = v;
    Apply();
}

void TTimer::Apply()
{
    if (enabled_ && interval_ > 0 && OnTimer)
        timer_->start(interval_);
    else
        timer_->stop();
}

void TTimer::Tick()
{
    if (!Holding()) {
        // A tick that comes while this timer's own handler still runs (its error box is open)
        // is dropped, so that a failing handler shows one box at a time; after the box the
        // timer waits a full interval again.
        if (!OnTimer || ticking_)
            return;
        QPointer<QTimer> alive(timer_);
        ticking_ = true;
        const bool ok = Dispatch([this] { OnTimer(this); });
        if (!alive)
            return;
        ticking_ = false;
        if (!ok && timer_->isActive())
            timer_->start(interval_);
        return;
    }
    // A tick that comes while a handler pauses waits for its end; ticks do not pile up.
    if (waiting_)
        return;
    waiting_ = true;
    QPointer<QTimer> alive(timer_);
    WhenReleased([this, alive] {
        if (!alive)
            return;
        waiting_ = false;
        if (timer_->isActive())
            Tick();
    });
}

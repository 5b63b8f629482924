#include "ui/components.h"

#include <QPointer>
#include <QTimer>

#include "ui/dispatch.h"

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
        if (OnTimer)
            Dispatch([this] { OnTimer(this); });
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

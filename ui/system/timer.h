// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// The timer: a component with no place on the window that ticks through the event loop.
#include "ui/core/classes.h"
#include "ui/core/types.h"

class QTimer;

class TTimer : public TComponent {
  public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    Integer Interval() const { return interval_; }
    void SetInterval(Integer v);

    TNotifyEvent OnTimer;

  private:
    void Apply();
    void Tick();
    QTimer* timer_;
    bool enabled_ = true;
    Integer interval_ = 1000;
    bool waiting_ = false;
    bool ticking_ = false;
};

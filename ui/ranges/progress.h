// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// The progress bar: a position between Min and Max, shown as a filled part of the bar. A step never
// carries the position past either end, so a loop that steps up to the maximum always ends there.
#include "ui/core/controls.h"

class QProgressBar;

class TProgressBar : public TControl {
  public:
    explicit TProgressBar(TComponent* AOwner);

    Integer Min() const { return min_; }
    Integer Max() const { return max_; }
    Integer Position() const { return position_; }
    Integer Step() const { return step_; }
    // A minimum above the maximum, or a maximum below the minimum, is refused with an error.
    void SetMin(Integer v);
    void SetMax(Integer v);
    // Held between Min and Max.
    void SetPosition(Integer v);
    void SetStep(Integer v) { step_ = v; }
    // Advances the position by Step, held between Min and Max.
    void StepIt() { StepBy(step_); }
    void StepBy(Integer delta);

    // A mirrored bar fills from its right end towards its left end, whatever its reading order.
    bool Mirrored() const { return mirrored_; }
    void SetMirrored(bool v);

    void Loaded() override;

  protected:
    void ApplyBiDiMode() override;

  private:
    void Apply();

    QProgressBar* bar_;
    Integer min_ = 0, max_ = 100, position_ = 0, step_ = 10;
    bool mirrored_ = false;
};

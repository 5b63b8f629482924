// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// Containers: panels and group boxes. Their children stand in their client area, counted from its
// top-left corner, and take their direction, font and colour from them.
#include "ui/core/controls.h"

class QFrame;
class QGroupBox;
class QLabel;

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

class TPanel : public TControl {
  public:
    explicit TPanel(TComponent* AOwner);
    const Text& Caption() const { return caption_; }
    void SetCaption(const Text& v);
    void SetBevelOuter(TBevelCut v);
    void SetBevelInner(TBevelCut v);
    void SetAlignment(TAlignment v);
    Text AccessibleCaption() const override { return caption_; }

  protected:
    void ApplyColor() override;
    void ApplyBiDiMode() override;
    void ApplyGeometry() override;

  private:
    void ApplyBevel();
    QFrame* frame_;
    QLabel* label_;
    Text caption_;
    TBevelCut outer_ = bvRaised, inner_ = bvNone;
    TAlignment alignment_ = taCenter;
};

class TGroupBox : public TControl {
  public:
    explicit TGroupBox(TComponent* AOwner);
    const Text& Caption() const { return caption_; }
    void SetCaption(const Text& v);
    Text AccessibleCaption() const override { return caption_; }

  protected:
    void ApplyColor() override;
    void ApplyBiDiMode() override;

  private:
    QGroupBox* box_;
    Text caption_;
};

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// The label: a caption on the window, sized to it unless told otherwise, that takes no focus and
// names the box it describes to a screen reader. It holds no text the user can change.
#include "ui/core/controls.h"

class QLabel;

class TLabel : public TControl {
  public:
    explicit TLabel(TComponent* AOwner);
    const Text& Caption() const { return caption_; }
    void SetCaption(const Text& v);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v);
    void SetAlignment(TAlignment v);
    void SetTransparent(bool v);
    void SetWordWrap(bool v);
    Text AccessibleCaption() const override { return caption_; }
    void Loaded() override;
    // The control the label describes: a screen reader names that control by the caption.
    TControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(TControl* v);
    // The control this label names to a screen reader, by its FocusControl or by its place.
    TControl* NamedControl() const { return named_; }
    void NameControl(TControl* control);

  protected:
    void ApplyBiDiMode() override;
    void ApplyFont() override;
    void ApplyColor() override;

  private:
    void FitToCaption();
    void FitStoredWidth(Integer stored);
    void ApplyAlignment();

    TControl* focusControl_ = nullptr;
    TControl* named_ = nullptr;

    QLabel* label_;
    ::Text caption_;
    bool autoSize_ = true;
    bool transparent_ = false;
    TAlignment alignment_ = taLeftJustify;
    // The caption came with the description, and with it its width in the label's own face.
    bool describedCaption_ = false;
    // How much smaller than its stored size the face that stands in for a missing one is drawn.
    double shrink_ = 1.0;
};

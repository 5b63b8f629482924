// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// The bitmap button: a button with a picture beside its caption, drawn at the picture's own size
// and cut by the button's edges.
#include "ui/buttons/button.h"
#include "ui/drawing/graphics.h"
#include "ui/edits/edit.h"
#include "ui/labels/label.h"

class TBitBtn : public TButton {
  public:
    explicit TBitBtn(TComponent* AOwner);
    void SetGlyph(const TPictureData& picture);
    bool HasGlyph() const { return hasGlyph_; }

  private:
    bool hasGlyph_ = false;
};

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// The bitmap button: a button with a picture beside its caption, drawn at the picture's own size
// and cut by the button's edges.
#include "ui/graphics.h"
#include "ui/stdctrls.h"

class TBitBtn : public TButton {
  public:
    explicit TBitBtn(TComponent* AOwner);
    void SetGlyph(const TPictureData& picture);
    bool HasGlyph() const { return hasGlyph_; }

  private:
    bool hasGlyph_ = false;
};

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// The picture box: shows a picture at its own size from its top-left corner, cut at its edges, or
// stretched over the whole box. It never takes the focus.
#include "ui/core/controls.h"
#include "ui/drawing/picture.h"

class TImage : public TControl {
  public:
    explicit TImage(TComponent* AOwner);
    // Lesson code loads and saves through it: Img->Picture().LoadFromFile(name).
    TPicture& Picture() { return picture_; }
    const TPicture& Picture() const { return picture_; }
    // A picture stored in the description.
    void SetPicture(const TPictureData& data) { picture_.LoadFromData(data); }
    bool Stretch() const { return stretch_; }
    void SetStretch(bool v);
    bool Center() const { return center_; }
    void SetCenter(bool v);

  private:
    TPicture picture_;
    bool stretch_ = false;
    bool center_ = false;
};

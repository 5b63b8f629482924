// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// An image list: pictures of one size that menus, combo boxes and list views draw by index.
#include <vector>

#include "ui/core/classes.h"
#include "ui/drawing/graphics.h"

class QImage;

class TImageList : public TComponent {
  public:
    explicit TImageList(TComponent* AOwner);
    ~TImageList() override;
    Integer Width() const { return width_; }
    Integer Height() const { return height_; }
    void SetWidth(Integer v) { width_ = v; }
    void SetHeight(Integer v) { height_ = v; }
    Integer Count() const;
    void SetPictures(const std::vector<TPictureData>& pictures);
    void Add(const TPictureData& picture);
    // The library's side: picture number index at the list's size; a null image outside the list.
    QImage Picture(Integer index) const;

  private:
    struct Images;
    Images* images_;
    Integer width_ = 16, height_ = 16;
};

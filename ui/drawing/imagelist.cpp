// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "ui/drawing/imagelist.h"

#include <QImage>

#include "ui/private/qtbridge.h"

// Scales each picture to the list's current width and height as it is added and hands it out by
// index; images added before a size change keep their old size.
struct TImageList::Images {
    std::vector<QImage> list;
};

TImageList::TImageList(TComponent* AOwner) : TComponent(AOwner), images_(new Images) {}

TImageList::~TImageList()
{
    delete images_;
}

Integer TImageList::Count() const
{
    return static_cast<Integer>(images_->list.size());
}

void TImageList::SetPictures(const std::vector<TPictureData>& pictures)
{
    images_->list.clear();
    for (const TPictureData& p : pictures)
        Add(p);
}

void TImageList::Add(const TPictureData& picture)
{
    QImage image = ToQImage(picture);
    if (!image.isNull() && image.size() != QSize(width_, height_))
        image = image.scaled(width_, height_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A picture that gave a null image is stored too, so that those after it keep their index.
    images_->list.push_back(image);
}

QImage TImageList::Picture(Integer index) const
{
    if (index < 0 || index >= Count())
        return QImage();
    return images_->list[static_cast<size_t>(index)];
}

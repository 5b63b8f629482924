// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "ui/drawing/images.h"

#include <QPainter>
#include <QWidget>

#include "ui/private/accessibility.h"
#include "ui/private/picture_image.h"

namespace {
class ImageWidget : public QWidget {
  public:
    explicit ImageWidget(const TImage* image) : image_(image)
    {
        SetAccessibleRole(this, QAccessible::Graphic);
    }

  protected:
    void paintEvent(QPaintEvent*) override
    {
        const QImage& img = PictureImage(image_->Picture());
        if (img.isNull())
            return;
        QPainter p(this);
        if (image_->Stretch()) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(rect(), img);
            return;
        }
        // Places are never mirrored: the picture starts at the left edge in either direction.
        QPoint at(0, 0);
        if (image_->Center())
            at = QPoint((width() - img.width()) / 2, (height() - img.height()) / 2);
        p.drawImage(at, img);
    }

  private:
    const TImage* image_;
};
} // namespace

TImage::TImage(TComponent* AOwner) : TControl(AOwner, new ImageWidget(this), false)
{
    SetBounds(0, 0, 105, 105);
    // A new picture shows at once, also one loaded by a handler that has not returned yet.
    picture_.OnChange = [this] { Invalidate(); };
}

void TImage::SetStretch(bool v)
{
    stretch_ = v;
    Invalidate();
}

void TImage::SetCenter(bool v)
{
    center_ = v;
    Invalidate();
}

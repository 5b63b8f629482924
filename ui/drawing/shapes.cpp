// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "ui/drawing/shapes.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "ui/private/accessibility.h"
#include "ui/private/qtbridge.h"

namespace {
// Paints a TShape from its pen, brush and kind. The widget keeps no copy of them: each paint reads
// them through a pointer to the control. SetShape and the OnChange hooks of pen and brush call
// Invalidate, so a change leads to a new paint.
class ShapeWidget : public QWidget {
  public:
    explicit ShapeWidget(const TShape* shape) : shape_(shape)
    {
        SetAccessibleRole(this, QAccessible::Graphic);
    }

  protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const TPen& pen = shape_->Pen();
        const TBrush& brush = shape_->Brush();
        // Width 0 means no outline here; a QPen of width 0 would still draw a line one pixel wide.
        const int pw = pen.Style() == psClear ? 0 : pen.Width();
        if (pw > 0) {
            QPen qpen(ToQColor(pen.Color()), pw);
            qpen.setJoinStyle(Qt::MiterJoin);
            if (pen.Style() == psDash)
                qpen.setStyle(Qt::DashLine);
            else if (pen.Style() == psDot)
                qpen.setStyle(Qt::DotLine);
            p.setPen(qpen);
        } else {
            p.setPen(Qt::NoPen);
        }
        p.setBrush(brush.Style() == bsClear ? QBrush(Qt::NoBrush)
                                            : QBrush(ToQColor(brush.Color())));
        // The outline lies inside the box: its middle runs half a pen width in from the edge.
        const qreal inset = pw / 2.0;
        qreal w = width(), h = height();
        const TShapeType kind = shape_->Shape();
        const bool square = kind == stSquare || kind == stRoundSquare || kind == stCircle;
        qreal x = 0, y = 0;
        if (square) {
            const qreal side = std::min(w, h);
            x = (w - side) / 2;
            y = (h - side) / 2;
            w = h = side;
        }
        // In a 65 by 65 box a pen 3 wide gives a rectangle at 1.5, 1.5 of 62 by 62; a pen wider
        // than the box gives size 0, not a negative one.
        const QRectF r(x + inset, y + inset, std::max<qreal>(0, w - pw),
                       std::max<qreal>(0, h - pw));
        if (kind == stRoundRect || kind == stRoundSquare) {
            const qreal radius = std::min(w, h) / 8;
            p.setRenderHint(QPainter::Antialiasing);
            p.drawRoundedRect(r, radius, radius);
        } else if (kind == stEllipse || kind == stCircle) {
            p.setRenderHint(QPainter::Antialiasing);
            p.drawEllipse(r);
        } else {
            p.drawRect(r);
        }
    }

  private:
    const TShape* shape_;
};
} // namespace

// The widget gets this before shape_, brush_ and pen_ are constructed, so its constructor may only
// keep the pointer.
TShape::TShape(TComponent* AOwner) : TControl(AOwner, new ShapeWidget(this), false)
{
    SetBounds(0, 0, 65, 65);
    brush_.OnChange = [this] { Invalidate(); };
    pen_.OnChange = [this] { Invalidate(); };
}

void TShape::SetShape(TShapeType v)
{
    shape_ = v;
    Invalidate();
}

/*
 * Paints one geometric figure sized to its control. The control holds the kind of figure, the pen
 * and the brush, and a change to one of them asks for a repaint. The widget keeps no copy: its
 * paint event reads all three afresh through a pointer to the control.
 */
#include "ui/shapes.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "ui/qtbridge.h"

class ShapeWidget : public QWidget {
  public:
    // Runs before the shape's own members are constructed, so it may only store the pointer.
    explicit ShapeWidget(TShape* shape) : shape_(shape) {}

  protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const TPen& pen = shape_->pen_;
        const TBrush& brush = shape_->brush_;
        const int w = pen.Style() == psClear ? 0 : pen.Width();
        // Qt draws a pen of width 0 as a one-pixel line, so a missing outline needs NoPen.
        if (w > 0) {
            QPen qpen(ToQColor(pen.Color()), w);
            qpen.setStyle(pen.Style() == psDash  ? Qt::DashLine
                          : pen.Style() == psDot ? Qt::DotLine
                                                 : Qt::SolidLine);
            qpen.setJoinStyle(Qt::MiterJoin);
            p.setPen(qpen);
        } else {
            p.setPen(Qt::NoPen);
        }
        p.setBrush(brush.Style() == bsClear ? QBrush() : QBrush(ToQColor(brush.Color())));
        // The outline lies inside the control's own rectangle, its width counted inwards.
        int x = w / 2, y = w / 2, cw = width() - w, ch = height() - w;
        const TShapeType s = shape_->shape_;
        // Equal-sided kinds take the shorter side, centred: 100 by 60 with a pen of 2 leaves 98 by
        // 58, hence side 58 at (21,1).
        if (s == stSquare || s == stRoundSquare || s == stCircle) {
            const int side = std::min(cw, ch);
            x += (cw - side) / 2, y += (ch - side) / 2;
            cw = ch = side;
        }
        // A pen wider than the control would otherwise give negative sides.
        const QRect r(x, y, std::max(0, cw), std::max(0, ch));
        switch (s) {
        case stRectangle:
        case stSquare:
            p.drawRect(r);
            break;
        case stRoundRect:
        case stRoundSquare: {
            const qreal radius = std::min(cw, ch) / 8.0;
            p.setRenderHint(QPainter::Antialiasing);
            p.drawRoundedRect(r, radius, radius);
            break;
        }
        case stEllipse:
        case stCircle:
            p.setRenderHint(QPainter::Antialiasing);
            p.drawEllipse(r);
            break;
        }
    }

  private:
    TShape* shape_;
};

TShape::TShape(TComponent* AOwner) : TControl(AOwner, new ShapeWidget(this), false)
{
    SetBounds(0, 0, 65, 65);
    pen_.OnChange = [this] { Invalidate(); };
    brush_.OnChange = [this] { Invalidate(); };
}

void TShape::SetShape(TShapeType v)
{
    shape_ = v;
    Invalidate();
}

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "ui/drawing/canvas.h"

#include <algorithm>

#include "ui/private/qtbridge.h"
#include "ui/private/surface.h"

void CanvasSurface::Fit()
{
    if (!widget_)
        return;
    const QSize size = widget_->size().expandedTo(QSize(1, 1));
    if (image_.size() == size)
        return;
    Finish();
    QImage grown(size, QImage::Format_ARGB32_Premultiplied);
    grown.fill(Qt::transparent);
    if (!image_.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, image_);
    }
    image_ = grown;
}

QImage& CanvasSurface::Pixels()
{
    Fit();
    Finish();
    return image_;
}

QPainter& CanvasSurface::Painter()
{
    Fit();
    if (!painter_)
        painter_ = std::make_unique<QPainter>(&image_);
    return *painter_;
}

void CanvasSurface::Finish()
{
    painter_.reset();
}

void CanvasSurface::Changed()
{
    // A loop that sets pixels one by one asks for one repaint, not one per pixel.
    if (updatePending_ || !widget_)
        return;
    updatePending_ = true;
    widget_->update();
}

void CanvasSurface::Clear()
{
    Finish();
    image_ = QImage();
}

void CanvasSurface::PaintOn(QPainter& painter)
{
    updatePending_ = false;
    Finish();
    if (!image_.isNull())
        painter.drawImage(0, 0, image_);
}

namespace {
QPen QtPen(const TPen& pen)
{
    if (pen.Style() == psClear)
        return Qt::NoPen;
    QPen p(ToQColor(pen.Color()));
    p.setWidth(pen.Width());
    p.setStyle(pen.Style() == psDash ? Qt::DashLine
                                     : pen.Style() == psDot ? Qt::DotLine : Qt::SolidLine);
    // A wide pen leaves round ends, so a line of no length leaves a round dot.
    p.setCapStyle(pen.Width() > 1 ? Qt::RoundCap : Qt::FlatCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

QBrush QtBrush(const TBrush& brush)
{
    return brush.Style() == bsClear ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush.Color()));
}
} // namespace

TColor TCanvas::Pixels(Integer x, Integer y) const
{
    const QImage& image = surface_->Pixels();
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return -1;
    QRgb px = image.pixel(x, y);
    if (qAlpha(px) == 0 && surface_->Widget())
        px = surface_->Widget()->palette().color(QPalette::Window).rgb();
    return TColor(qRed(px) | (qGreen(px) << 8) | (qBlue(px) << 16));
}

void TCanvas::SetPixels(Integer x, Integer y, TColor colour)
{
    QImage& image = surface_->Pixels();
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return;
    image.setPixel(x, y, ToQColor(colour).rgba());
    surface_->Changed();
}

void TCanvas::MoveTo(Integer x, Integer y)
{
    penX_ = x, penY_ = y;
}

void TCanvas::LineTo(Integer x, Integer y)
{
    QPainter& p = surface_->Painter();
    p.setPen(QtPen(pen_));
    if (pen_.Width() <= 1 && pen_.Style() != psClear) {
        // A thin line leaves its end point out; a horizontal or vertical one is a run of pixels.
        p.setRenderHint(QPainter::Antialiasing, false);
        if (penY_ == y && penX_ != x)
            p.drawLine(penX_, y, x > penX_ ? x - 1 : x + 1, y);
        else if (penX_ == x && penY_ != y)
            p.drawLine(x, penY_, x, y > penY_ ? y - 1 : y + 1);
        else if (penX_ != x || penY_ != y)
            p.drawLine(penX_, penY_, x, y);
    } else if (penX_ == x && penY_ == y) {
        // The toolkit draws no line of no length; a wide pen leaves its round end there, a dot.
        if (pen_.Style() != psClear) {
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(Qt::NoPen);
            p.setBrush(ToQColor(pen_.Color()));
            const double r = pen_.Width() / 2.0;
            p.drawEllipse(QPointF(x + 0.5, y + 0.5), r, r);
        }
    } else {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.drawLine(QPointF(penX_ + 0.5, penY_ + 0.5), QPointF(x + 0.5, y + 0.5));
    }
    penX_ = x, penY_ = y;
    surface_->Changed();
}

void TCanvas::TextOut(Integer x, Integer y, const Text& text)
{
    QPainter& p = surface_->Painter();
    const QFont f = ToQFont(font_);
    p.setFont(f);
    const QString shown = ToQString(text);
    const QFontMetrics fm(f);
    // Letters from the fallback face (Arabic) make the line taller than the window font's: the
    // box takes the line as it is laid out, so that no letter is cut off.
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    const QRect laid = fm.boundingRect(QRect(x, y, 0, 0), flags, shown);
    const QRect box(x, y, std::max(laid.width(), fm.horizontalAdvance(shown)),
                    shown.isEmpty() ? fm.height() : std::max(laid.height(), fm.height()));
    if (brush_.Style() != bsClear)
        p.fillRect(box, ToQColor(brush_.Color()));
    p.setPen(ToQColor(font_.Color()));
    p.drawText(box, flags, shown);
    surface_->Changed();
}

void TCanvas::FillRect(Integer left, Integer top, Integer right, Integer bottom)
{
    surface_->Painter().fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)),
                                 QtBrush(brush_));
    surface_->Changed();
}

void TCanvas::Rectangle(Integer left, Integer top, Integer right, Integer bottom)
{
    QPainter& p = surface_->Painter();
    p.setPen(QtPen(pen_));
    p.setBrush(QtBrush(brush_));
    p.drawRect(QRect(QPoint(left, top), QPoint(right - 2, bottom - 2)));
    surface_->Changed();
}

void TCanvas::Ellipse(Integer left, Integer top, Integer right, Integer bottom)
{
    QPainter& p = surface_->Painter();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QtPen(pen_));
    p.setBrush(QtBrush(brush_));
    p.drawEllipse(QRect(QPoint(left, top), QPoint(right - 2, bottom - 2)));
    surface_->Changed();
}

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// The shape: a rectangle, square, rounded one, ellipse or circle drawn in its box with a pen and
// filled with a brush. Squares and circles are the largest that fit the box, centred in it.
#include "ui/core/controls.h"
#include "ui/drawing/canvas.h"

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

class TShape : public TControl {
  public:
    explicit TShape(TComponent* AOwner);
    TShapeType Shape() const { return shape_; }
    void SetShape(TShapeType v);
    TBrush& Brush() { return brush_; }
    const TBrush& Brush() const { return brush_; }
    TPen& Pen() { return pen_; }
    const TPen& Pen() const { return pen_; }

  private:
    TShapeType shape_ = stRectangle;
    TBrush brush_;
    TPen pen_;
};

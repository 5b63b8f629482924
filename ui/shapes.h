#pragma once
// Shapes: a rectangle, square, rounded rectangle, ellipse or circle drawn with a pen and a brush.
#include "ui/canvas.h"
#include "ui/controls.h"

class ShapeWidget;

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

class TShape : public TControl {
  public:
    explicit TShape(TComponent* AOwner);
    TShapeType Shape() const { return shape_; }
    void SetShape(TShapeType v);
    TPen& Pen() { return pen_; }
    TBrush& Brush() { return brush_; }

  private:
    friend class ShapeWidget;
    TShapeType shape_ = stRectangle;
    TPen pen_;
    TBrush brush_;
};

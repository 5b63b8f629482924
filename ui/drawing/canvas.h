// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// Pens, brushes and the canvas that draws on a window's surface.
#include <functional>

#include "ui/core/controls.h"
#include "ui/core/types.h"

class CanvasSurface;

enum TPenStyle { psSolid, psDash, psDot, psClear };
enum TBrushStyle { bsSolid, bsClear };

class TPen {
  public:
    TColor Color() const { return color_; }
    Integer Width() const { return width_; }
    TPenStyle Style() const { return style_; }
    void SetColor(TColor v) { color_ = v, Changed(); }
    void SetWidth(Integer v) { width_ = v < 1 ? 1 : v, Changed(); }
    void SetStyle(TPenStyle v) { style_ = v, Changed(); }
    // The control that draws with the pen repaints on a change.
    std::function<void()> OnChange;

  private:
    void Changed()
    {
        if (OnChange)
            OnChange();
    }
    TColor color_ = clBlack;
    Integer width_ = 1;
    TPenStyle style_ = psSolid;
};

class TBrush {
  public:
    TColor Color() const { return color_; }
    TBrushStyle Style() const { return style_; }
    void SetColor(TColor v) { color_ = v, style_ = bsSolid, Changed(); }
    void SetStyle(TBrushStyle v) { style_ = v, Changed(); }
    std::function<void()> OnChange;

  private:
    void Changed()
    {
        if (OnChange)
            OnChange();
    }
    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
};

class TCanvas {
  public:
    explicit TCanvas(CanvasSurface* surface) : surface_(surface) {}
    TPen& Pen() { return pen_; }
    TBrush& Brush() { return brush_; }
    TFont& Font() { return font_; }

    // The colour of one pixel; points outside the surface read as -1 and are not drawn.
    TColor Pixels(Integer x, Integer y) const;
    void SetPixels(Integer x, Integer y, TColor colour);
    void MoveTo(Integer x, Integer y);
    // A line from the pen's place to x, y, the end point itself not drawn; the pen moves there.
    void LineTo(Integer x, Integer y);
    // The text with its top-left corner at x, y, over a box of the brush colour.
    void TextOut(Integer x, Integer y, const Text& text);
    void FillRect(Integer left, Integer top, Integer right, Integer bottom);
    void Rectangle(Integer left, Integer top, Integer right, Integer bottom);
    void Ellipse(Integer left, Integer top, Integer right, Integer bottom);

  private:
    CanvasSurface* surface_;
    TPen pen_;
    TBrush brush_;
    TFont font_;
    Integer penX_ = 0, penY_ = 0;
};

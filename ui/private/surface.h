// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// The drawing surface of a window: an image over the window's colour that the client area shows.
// What a handler draws stays until the window is repainted. Only ui/ sources include this header.
#include "ui/private/inside.h"

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <memory>

class CanvasSurface {
  public:
    explicit CanvasSurface(QWidget* shownBy) : widget_(shownBy) {}
    // The image at the widget's size, opened for pixels (no painter open on it).
    QImage& Pixels();
    // A painter on the image, kept open between calls.
    QPainter& Painter();
    // Closes the painter: the image is complete.
    void Finish();
    // Asks the widget to show the image again, once however many changes come before the paint.
    void Changed();
    // Wipes what was drawn.
    void Clear();
    // Draws the image onto the widget in its paint event.
    void PaintOn(QPainter& painter);
    QWidget* Widget() const { return widget_; }

  private:
    void Fit();
    QPointer<QWidget> widget_;
    QImage image_;
    std::unique_ptr<QPainter> painter_;
    bool updatePending_ = false;
};

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// Draws the suite's sample pictures while it builds: animation's three frames and the pictures
// of controls-tour's "pics" folder. They are the project's own drawings, made anew by each build.
//   draw_samples OUTPUT_FOLDER
#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {
using Drawing = std::function<void(QPainter&, QSize)>;

// Runs one drawing on a new image and writes it, creating the folder first. The image's memory
// starts undefined, so each drawing must begin by filling the whole area, as Sky and the white
// fill in Shapes do. A folder that cannot be made shows up as a failed save.
bool Save(const QString& path, QSize size, const Drawing& draw)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, size);
    p.end();
    QDir().mkpath(QFileInfo(path).path());
    // With no format given, Qt picks the writer from the file's suffix, so the name alone decides
    // between JPEG and BMP.
    if (!image.save(path, nullptr, 90)) {
        std::fprintf(stderr, "draw_samples: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

void Sky(QPainter& p, QSize s, QColor top, QColor bottom)
{
    QLinearGradient g(0, 0, 0, s.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRect(QPoint(), s), g);
}

// A frame of the animation: a ball bouncing over a field, at step 0, 1 or 2 of its jump.
void BallFrame(QPainter& p, QSize s, int step)
{
    Sky(p, s, QColor(90, 160, 230), QColor(200, 230, 250));
    const int ground = s.height() * 3 / 4;
    p.fillRect(0, ground, s.width(), s.height() - ground, QColor(70, 150, 60));
    p.setBrush(QColor(255, 220, 60));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPoint(s.width() - 50, 40), 24, 24);
    const int r = 22;
    // At a width of 457 the three steps put the ball at x = 60, 228.5 and 397.
    const double x = 60 + step * (s.width() - 120) / 2.0;
    // The sine is 0.5, 1 and 0.5 for the three steps. At a height of 185 the ground is at 138, so
    // y is 74, 32 and 74; the highest ball has its top at 10, just inside the picture.
    const double y = ground - r - std::sin((step + 0.5) / 3.0 * M_PI) * (ground - 2 * r - 10);
    // The translucent shadow stays on the ground while the ball rises, and is painted before the
    // ball.
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(QPointF(x, ground + 6), r, 6);
    QRadialGradient ball(QPointF(x - 7, y - 7), r * 1.4);
    ball.setColorAt(0, QColor(255, 150, 140));
    ball.setColorAt(1, QColor(200, 30, 40));
    p.setBrush(ball);
    p.drawEllipse(QPointF(x, y), r, r);
}

void Flower(QPainter& p, QSize s)
{
    Sky(p, s, QColor(170, 220, 150), QColor(90, 160, 80));
    const QPointF c(s.width() / 2.0, s.height() / 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 90, 150));
    for (int i = 0; i < 8; ++i) {
        // Without the save and restore the translations and turns would add up, and the petals
        // would leave the centre.
        p.save();
        p.translate(c);
        p.rotate(i * 45);
        p.drawEllipse(QRectF(8, -9, 34, 18));
        p.restore();
    }
    // Painted last, the disc of radius 12 covers the inner ends of the petals, which begin 8 from
    // the centre.
    p.setBrush(QColor(250, 210, 50));
    p.drawEllipse(c, 12, 12);
}

void Shapes(QPainter& p, QSize s)
{
    p.fillRect(QRect(QPoint(), s), Qt::white);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(60, 120, 220));
    p.drawRect(12, 20, 50, 50);
    p.setBrush(QColor(230, 70, 60));
    p.drawEllipse(70, 18, 54, 54);
    QPainterPath triangle;
    triangle.moveTo(140, 72);
    triangle.lineTo(165, 22);
    triangle.lineTo(190, 72);
    triangle.closeSubpath();
    p.setBrush(QColor(250, 200, 40));
    p.drawPath(triangle);
}

void Sea(QPainter& p, QSize s)
{
    Sky(p, s, QColor(250, 170, 90), QColor(250, 220, 160));
    const int horizon = s.height() / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 200));
    p.drawEllipse(QPoint(s.width() / 2, horizon), 26, 26);
    QLinearGradient water(0, horizon, 0, s.height());
    water.setColorAt(0, QColor(30, 90, 160));
    water.setColorAt(1, QColor(10, 40, 90));
    // The water goes over the lower half of the sun, leaving it half set on the horizon.
    p.fillRect(0, horizon, s.width(), s.height() - horizon, water);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_samples OUTPUT_FOLDER\n");
        return 2;
    }
    // Must be set before the application object, which loads the platform plugin; drawing then
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString out = QString::fromLocal8Bit(argv[1]);
    // The results are joined with &=, which still calls Save after a failure, so one bad file does
    // not stop the others but the exit code becomes 1.
    bool ok = true;
    for (int i = 0; i < 3; ++i)
        ok &= Save(out + QString("/animation/Pics/img0%1.jpg").arg(i + 1), QSize(457, 185),
                   [i](QPainter& p, QSize s) { BallFrame(p, s, i); });
    ok &= Save(out + "/controls-tour/pics/flower.jpg", QSize(200, 125), Flower);
    ok &= Save(out + "/controls-tour/pics/sea.jpg", QSize(200, 125), Sea);
    ok &= Save(out + "/controls-tour/pics/shapes.bmp", QSize(200, 90), Shapes);
    return ok ? 0 : 1;
}

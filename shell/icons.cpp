// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "shell/icons.h"

#include <QImage>
#include <QPainter>

namespace {
// The 16 colours of the classic palette.
const QRgb kPalette[16] = {0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080,
                           0xFF008080, 0xFFC0C0C0, 0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00,
                           0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};

QImage Canvas()
{
    QImage img(32, 32, QImage::Format_Indexed8);
    img.setColorCount(17);
    for (int i = 0; i < 16; ++i)
        img.setColor(i, kPalette[i]);
    img.setColor(16, qRgba(0, 0, 0, 0)); // transparent
    img.fill(16);
    return img;
}

void Rect(QImage& img, int x0, int y0, int x1, int y1, int colour)
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            img.setPixel(x, y, uint(colour));
}

// A slate with "1+2" on it: the first programs that read and write numbers.
QImage Numbers()
{
    QImage img = Canvas();
    Rect(img, 1, 4, 30, 27, 0);
    Rect(img, 3, 6, 28, 25, 2);
    static const char* glyphs[5] = {" #  ###", "##    #", " #  ###", " #  #  ", "### ###"};
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            if (glyphs[y][x] == '#')
                Rect(img, 6 + 2 * x, 10 + 2 * y, 7 + 2 * x, 11 + 2 * y, 15);
    Rect(img, 22, 13, 26, 14, 11); // a plus sign beside the digits
    Rect(img, 23, 12, 25, 15, 11);
    return img;
}

// A small window with a title bar and a button: the lessons on controls and windows.
QImage Window()
{
    QImage img = Canvas();
    Rect(img, 2, 3, 29, 28, 0);
    Rect(img, 3, 4, 28, 27, 7);
    Rect(img, 3, 4, 28, 8, 4);
    Rect(img, 25, 5, 27, 7, 9);
    Rect(img, 6, 12, 25, 15, 15);
    Rect(img, 10, 19, 21, 24, 8);
    Rect(img, 10, 19, 20, 23, 7);
    return img;
}
} // namespace

QIcon MakeProgramIcon(ProgramIcon which)
{
    const QImage img = which == ProgramIcon::Numbers ? Numbers() : Window();
    return QIcon(QPixmap::fromImage(img));
}

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// The menu's icons are the programs' own: each 32x32 picture rendered for the menu holds, pixel
// for pixel, what the program draws as its window icon.
//   icons_check NUMBERS.png WINDOW.png
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "shell/icons.h"

namespace {
int Compare(const char* path, ProgramIcon which)
{
    const QImage menu = QImage(QString::fromLocal8Bit(path)).convertToFormat(QImage::Format_ARGB32);
    const QImage own =
        MakeProgramIcon(which).pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    if (menu.size() != QSize(32, 32) || own.size() != QSize(32, 32)) {
        std::fprintf(stderr, "%s: %dx%d, the program's icon %dx%d\n", path, menu.width(),
                     menu.height(), own.width(), own.height());
        return 1;
    }
    int wrong = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb a = menu.pixel(x, y), b = own.pixel(x, y);
            // fully transparent pixels match whatever colour they carry
            const bool same = qAlpha(a) == 0 && qAlpha(b) == 0 ? true : a == b;
            if (!same && wrong++ < 5)
                std::fprintf(stderr, "%s: pixel %d,%d is %08x, the program's %08x\n", path, x, y, a,
                             b);
        }
    return wrong == 0 ? 0 : 1;
}
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: icons_check NUMBERS.png WINDOW.png\n");
        return 2;
    }
    return Compare(argv[1], ProgramIcon::Numbers) | Compare(argv[2], ProgramIcon::Window);
}

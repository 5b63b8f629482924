// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "ui/private/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "ui/private/qtbridge.h"

namespace {
// The start of a span of length `size` moved into [from, from + room); a span longer than the
// room starts at its start.
int Inside(int start, int size, int from, int room)
{
    return std::max(from, std::min(start, from + room - size));
}
} // namespace

QRect MovedInside(const QRect& outer, const QRect& workArea)
{
    if (workArea.isEmpty())
        return outer;
    return QRect(QPoint(Inside(outer.x(), outer.width(), workArea.x(), workArea.width()),
                        Inside(outer.y(), outer.height(), workArea.y(), workArea.height())),
                 outer.size());
}

QPoint KeptOnScreen(const QPoint& topLeft, const QSize& outer)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || ScreenLineHeight() == 13)
        return topLeft;
    return MovedInside(QRect(topLeft, outer), screen->availableGeometry()).topLeft();
}

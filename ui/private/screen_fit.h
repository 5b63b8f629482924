// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// Keeping a window on the screen.
#include "ui/private/inside.h"

#include <QRect>

// The outer rectangle of a window moved the least so that it lies inside the work area; one
// that already lies inside stays where it is. A window larger than the work area keeps its
// top-left corner (with the caption bar and the system menu) inside it.
QRect MovedInside(const QRect& outer, const QRect& workArea);
// Where a window whose outer size is `outer` stands when placed at `topLeft`: on a screen where
// windows are scaled, one that would leave the screen is moved back inside its work area.
QPoint KeptOnScreen(const QPoint& topLeft, const QSize& outer);

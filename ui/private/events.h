// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// The router that turns every Qt event of a control's widget into the control's typed events.
// Only ui/ sources include this header.
#include "ui/private/inside.h"

class QObject;
class QWidget;
class TControl;

// Installs the one router on a widget of the control: its mouse, key and context-menu events
// then reach the control's handlers through the dispatch point.
void InstallEventRouter(QWidget* widget, TControl* control);
// The control whose router a widget has, or nullptr.
TControl* ControlOf(const QObject* widget);

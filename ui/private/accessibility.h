// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// What the library tells a screen reader about its windows as a whole; each control names itself
// (TControl::AccessibleCaption). It speaks no results: that is ui/core/announce.h.
#include "ui/private/inside.h"

#include <QAccessible>

class QWidget;
class TControl;

// Installs, once, the accessible interfaces of our windows and the filters of the events a screen
// reader hears; called by the application object before the first window exists.
void InstallAccessibleWindows();
// Boxes without a caption of their own in WINDOW (edit, list and combo boxes) take the caption of
// the label that describes them: its FocusControl, or the label beside or above them.
void NameBoxesByLabels(TControl* window);
// The role a screen reader names a widget by that draws a control of its own (a picture, a shape)
// or holds others (a panel), where Qt would see a plain window.
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);

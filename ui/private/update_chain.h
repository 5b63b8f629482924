// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// The library's filters of accessibility events form one chain: each filter hands an event on to
// the one installed before it, and the last hands it to the desktop's accessibility bridge.
#include "ui/private/inside.h"

#include <QAccessible>

// Hands EVENT to PREVIOUS, the handler installed before the caller, or, when there was none, to
// the bridge, keeping whichever filter stands first in the chain installed.
void DeliverPast(QAccessibleEvent* event, QAccessible::UpdateHandler previous);

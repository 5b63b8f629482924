// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "ui/private/update_chain.h"

void DeliverPast(QAccessibleEvent* event, QAccessible::UpdateHandler previous)
{
    if (previous) {
        previous(event);
        return;
    }
    // With no handler installed, Qt hands the event to the bridge; the first filter comes back.
    const QAccessible::UpdateHandler first = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(first);
}

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "ui/system/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "ui/private/qtbridge.h"

Text TClipboard::AsText() const
{
    return FromQString(QGuiApplication::clipboard()->text());
}

void TClipboard::SetAsText(const Text& v)
{
    QGuiApplication::clipboard()->setText(ToQString(v));
}

bool TClipboard::HasText() const
{
    // Qt may return a null pointer here, so it is tested before hasText; no data counts as no
    // text.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

void TClipboard::Clear()
{
    QGuiApplication::clipboard()->clear();
}

TClipboard* Clipboard()
{
    // Built on the first call and shared by later ones; callers must not delete it.
    static TClipboard clipboard;
    return &clipboard;
}

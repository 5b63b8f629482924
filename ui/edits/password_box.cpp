// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "ui/private/password_box.h"
#include "ui/private/update_chain.h"

#include <QAccessible>
#include <QLineEdit>
#include <QStyle>
#include <cstring>
#include <sys/prctl.h>

#include "runtime/cp1256.h"

namespace {
QAccessible::UpdateHandler previousHandler = nullptr;

// Qt's edit box reports the characters typed, deleted or set in its text events, whatever its
// echo mode: a hiding box's events go on with its mask in their place.
void MaskingHandler(QAccessibleEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(event->object());
    if (!edit || edit->echoMode() == QLineEdit::Normal) {
        DeliverPast(event, previousHandler);
        return;
    }
    switch (event->type()) {
    case QAccessible::TextInserted: {
        const auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
        QAccessibleTextInsertEvent masked(edit, e->changePosition(),
                                          PasswordMask(edit, e->textInserted().size()));
        DeliverPast(&masked, previousHandler);
        break;
    }
    case QAccessible::TextRemoved: {
        const auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
        QAccessibleTextRemoveEvent masked(edit, e->changePosition(),
                                          PasswordMask(edit, e->textRemoved().size()));
        DeliverPast(&masked, previousHandler);
        break;
    }
    case QAccessible::TextUpdated: {
        const auto* e = static_cast<QAccessibleTextUpdateEvent*>(event);
        QAccessibleTextUpdateEvent masked(edit, e->changePosition(),
                                          PasswordMask(edit, e->textRemoved().size()),
                                          PasswordMask(edit, e->textInserted().size()));
        DeliverPast(&masked, previousHandler);
        break;
    }
    default:
        DeliverPast(event, previousHandler);
    }
}
} // namespace

void GuardPasswordBoxes()
{
    static const bool guarded = [] {
        ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
        previousHandler = QAccessible::installUpdateHandler(MaskingHandler);
        return true;
    }();
    (void)guarded;
}

QString PasswordMask(const QLineEdit* edit, qsizetype length)
{
    if (edit->echoMode() == QLineEdit::NoEcho)
        return QString();
    const int mark = edit->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, edit);
    return QString(length, QChar(static_cast<char16_t>(mark)));
}

Text SecretFromQString(QString text)
{
    // One byte for each UTF-16 unit: the code page lies in the Basic Multilingual Plane, and
    // the text is never reallocated while it grows.
    Text out(static_cast<std::size_t>(text.size()), '?');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const int b = c.isSurrogate() ? -1 : UnicodeToCp1256(c.unicode());
        if (b >= 0)
            out[static_cast<std::size_t>(i)] = static_cast<char>(b);
    }
    // A copy made for us alone (a selection) is wiped; one the box still shares is its own.
    if (text.isDetached() && !text.isEmpty())
        ::explicit_bzero(text.data(), static_cast<std::size_t>(text.size()) * sizeof(QChar));
    return out;
}

void Wipe(Text& text)
{
    if (!text.empty())
        ::explicit_bzero(text.data(), text.size());
}

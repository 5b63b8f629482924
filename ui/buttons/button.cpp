// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "ui/buttons/button.h"

#include <QPushButton>

#include "ui/core/announce.h"
#include "ui/private/qtbridge.h"

TButton::TButton(TComponent* AOwner)
    : TControl(AOwner, new QPushButton, true), button_(static_cast<QPushButton*>(Widget()))
{
    button_->setAutoDefault(false);
    SetBounds(0, 0, 75, 25);
    QObject::connect(button_, &QPushButton::clicked, [this] { Fire(OnClick); });
}

void TButton::SetCaption(const Text& v)
{
    caption_ = v;
    // Qt would read "&" as the mark of a shortcut letter; captions show it as it is.
    button_->setText(ToQString(v).replace('&', "&&"));
    UpdateAccessibility();
    // A button that a handler creates is read as the focus comes to it.
    if (!IsLoading())
        NoteCaption(button_, v);
}

void TButton::Click()
{
    button_->click();
}

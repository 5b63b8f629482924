// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// Keyboard focus in a window: the tab order of its controls and the first control to take focus.
#include <QWidget>
#include <algorithm>

#include "ui/core/forms.h"
#include "ui/private/events.h"
#include "ui/private/formwidgets.h"

namespace {
// Controls in tab order: each parent's children by their Tab number, a container's own
// children right after it.
void CollectTabOrder(const TControl* parent, std::vector<TControl*>& out)
{
    std::vector<TControl*> kids(parent->Controls().begin(), parent->Controls().end());
    std::stable_sort(kids.begin(), kids.end(), [](TControl* a, TControl* b) {
        const auto key = [](TControl* c) { return c->TabOrder() < 0 ? INT32_MAX : c->TabOrder(); };
        return key(a) < key(b);
    });
    for (TControl* c : kids) {
        out.push_back(c);
        CollectTabOrder(c, out);
    }
}
} // namespace

void TForm::ApplyTabOrder()
{
    std::vector<TControl*> order;
    CollectTabOrder(this, order);
    QWidget* previous = nullptr;
    for (TControl* c : order)
        for (QWidget* w : c->TabWidgets()) {
            if (previous)
                QWidget::setTabOrder(previous, w);
            previous = w;
        }
}

void TForm::FocusFirstControl()
{
    if (form_->focusWidget())
        return;
    std::vector<TControl*> order;
    CollectTabOrder(this, order);
    for (TControl* c : order)
        if (c->TabStop() && c->CanFocus()) {
            c->SetFocus();
            return;
        }
}

TControl* TForm::ActiveControl() const
{
    // The control whose widget holds the focus, or whose inner widget does (an editable combo).
    for (QWidget* w = form_->focusWidget(); w && w != form_; w = w->parentWidget()) {
        TControl* c = ControlOf(w);
        if (c && c != this)
            return c;
    }
    return nullptr;
}

void TForm::BringToFront()
{
    Outer()->raise();
    Outer()->activateWindow();
}

bool TForm::Active() const
{
    return form_->isActiveWindow();
}

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// Closing a window: it is asked, its close handler may change the action, then the action runs.
#include <QMdiSubWindow>
#include <QTimer>

#include "ui/core/dispatch.h"
#include "ui/core/forms.h"
#include "ui/private/formwidgets.h"

void TForm::Close()
{
    Outer()->close();
}

bool TForm::CloseRequested()
{
    bool canClose = true;
    if (OnCloseQuery)
        Dispatch([&] { OnCloseQuery(this, canClose); });
    if (!canClose)
        return false;
    // A child window of a multiple-document window minimises when it can, else it stays.
    TCloseAction action = caHide;
    if (formStyle_ == fsMDIChild)
        action = borderStyle_ == bsSizeable || borderStyle_ == bsSingle ? caMinimize : caNone;
    if (OnClose)
        Dispatch([&] { OnClose(this, action); });
    if (action == caNone)
        return false;
    if (Application && Application->MainForm() == this) {
        Application->Terminate();
        return true;
    }
    if (subWindow_ && action != caMinimize)
        HandTheFrontOn();
    switch (action) {
    case caMinimize:
        Outer()->showMinimized();
        return false;
    case caFree: {
        // Freed once the event that closed it is finished.
        QPointer<QWidget> alive(form_);
        QTimer::singleShot(0, [this, alive] {
            if (alive)
                delete this;
        });
        break;
    }
    default:
        break;
    }
    TControl::SetVisible(false);
    return true;
}

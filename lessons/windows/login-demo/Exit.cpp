// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "Exit.h"

#include "Pass.h"

Tfrm_error* frm_error = nullptr;

void Tfrm_error::btn_exitClick(TObject* Sender)
{
    frm_pass->Close();
}

void Tfrm_error::btn_againClick(TObject* Sender)
{
    // The log-in window must be visible before its box can take the focus.
    frm_pass->Show();
    frm_pass->edt_usr->Clear();
    frm_pass->edt_pass->Clear();
    frm_pass->edt_usr->SetFocus();
    frm_error->Hide();
}

// The log-in window is hidden now, so the close box ends the program as "خروج" does.
void Tfrm_error::FormClose(TObject* Sender, TCloseAction& Action)
{
    frm_pass->Close();
}

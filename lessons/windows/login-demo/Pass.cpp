// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "Pass.h"

#include "Exit.h"
#include "Welcome.h"

Tfrm_pass* frm_pass = nullptr;

void Tfrm_pass::FormCreate(TObject* Sender)
{
    Login = LoginSettings::Load();
}

// This window is only hidden, so its boxes keep their text; if Accepts throws, no other window is
// shown and Hide is skipped.
void Tfrm_pass::btn_loginClick(TObject* Sender)
{
    if (Login.Accepts(edt_usr->Text(), edt_pass->Text()))
        frm_welcome->Show();
    else
        frm_error->Show();
    frm_pass->Hide();
}

void Tfrm_pass::btn_exitClick(TObject* Sender)
{
    frm_pass->Close();
}

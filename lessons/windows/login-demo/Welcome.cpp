// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "Welcome.h"

#include "Pass.h"

Tfrm_welcome* frm_welcome = nullptr;

void Tfrm_welcome::btn_exitClick(TObject* Sender)
{
    frm_pass->Close();
}

// The log-in window is hidden now, so the close box ends the program as "خروج" does.
void Tfrm_welcome::FormClose(TObject* Sender, TCloseAction& Action)
{
    frm_pass->Close();
}

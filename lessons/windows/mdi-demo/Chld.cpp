// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "Chld.h"

Tfrm_mdi* frm_mdi = nullptr;

void Tfrm_mdi::btn_exitClick(TObject* Sender)
{
    Close();
}

// A closed child is destroyed, not minimised: "جديد" makes a new one.
void Tfrm_mdi::FormClose(TObject* Sender, TCloseAction& Action)
{
    Action = caFree;
}

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "Main.h"

#include "Chld.h"

Tfrm_main* frm_main = nullptr;

// One more child window, owned by the application like the first, shown maximised in front.
void Tfrm_main::N2Click(TObject* Sender)
{
    Tfrm_mdi* child = nullptr;
    Application->CreateForm(child);
}

void Tfrm_main::N6Click(TObject* Sender)
{
    N2Click(Sender);
}

// The context menu's "اغلاق", and the main menu's as well: closing the main window ends the
// program.
void Tfrm_main::N8Click(TObject* Sender)
{
    Close();
}

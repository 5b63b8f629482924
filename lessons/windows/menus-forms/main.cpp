// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "main.h"

#include "runtime/cp1256.h"

TFrm_Main* Frm_Main = nullptr;

// A plain window with no owner, centred on the screen, with this window's context menu. Nothing
// refers to it again: it lives, shown or hidden, until the program ends.
void TFrm_Main::N3Click(TObject* Sender)
{
    TForm* form = new TForm(nullptr);
    form->SetPosition(poScreenCenter);
    form->SetCaption("hi");
    form->SetPopupMenu(PMenu);
    form->Show();
}

// Closes the window whose menu was used; for Frm_Main that ends the program.
void TFrm_Main::N5Click(TObject* Sender)
{
    Close();
}

// A second window of this kind, built from the same description, with the byline as caption.
void TFrm_Main::N6Click(TObject* Sender)
{
    TFrm_Main* form = new TFrm_Main(nullptr);
    form->SetPosition(poScreenCenter);
    form->SetCaption("   2006   برمجيات زيرق"_t);
    form->SetPopupMenu(PMenu);
    form->Show();
}

// An empty button at the top-left corner of Frm_Main, whichever window's button was pressed.
void TFrm_Main::Button1Click(TObject* Sender)
{
    TButton* button = new TButton(Frm_Main);
    button->SetParent(Frm_Main);
}

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "main.h"

#include "ui/system/screen.h"

TForm1* Form1 = nullptr;

// The window's own cursor, number 5 of the screen's table, from the program's resources. The
// program carries no cursor "cur001": nothing is entered, and number 5 shows the arrow.
void TForm1::FormCreate(TObject* Sender)
{
    Screen->SetCursors(5, LoadCursor(HInstance, "cur001"));
    SetCursor(5);
}

void TForm1::Button1Click(TObject* Sender)
{
    Edit1->CopyToClipboard();
}

// Cut takes the selected part to the clipboard and then empties the whole box.
void TForm1::Button2Click(TObject* Sender)
{
    Edit1->CutToClipboard();
    Edit1->Clear();
}

void TForm1::Button3Click(TObject* Sender)
{
    Edit2->PasteFromClipboard();
}

void TForm1::Button4Click(TObject* Sender)
{
    ListView1->SetViewStyle(vsIcon);
}

void TForm1::Button5Click(TObject* Sender)
{
    ListView1->SetViewStyle(vsSmallIcon);
}

void TForm1::Button6Click(TObject* Sender)
{
    ListView1->SetViewStyle(vsList);
}

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "unit1.h"

#include "ui/dialogs/dialogs.h"

TForm1* Form1 = nullptr;

// The box opens on the press itself: the right button, or any other.
void TForm1::Panel1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X,
                             Integer Y)
{
    if (Button == mbRight)
        ShowMessage("right");
    else
        ShowMessage("left");
}

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "unit1.h"

#include "runtime/convert.h"
#include "ui/dialogs/dialogs.h"

TForm1* Form1 = nullptr;

Integer Square(Integer x)
{
    return x * x;
}

void TForm1::ShowOk()
{
    ShowMessage("okkk");
}

// The function is called with the constant 5; Edit1 is never read.
void TForm1::Button1Click(TObject* Sender)
{
    ShowMessage(IntToStr(Square(5)));
}

void TForm1::Button2Click(TObject* Sender)
{
    ShowOk();
}

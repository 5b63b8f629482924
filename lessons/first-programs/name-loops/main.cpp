// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "main.h"

#include "runtime/convert.h"
#include "runtime/cp1256.h"

TFrm_Main* Frm_Main = nullptr;

// The counted loop writes k + 1, so its lines run from 2 to 6.
void TFrm_Main::Btn_ForClick(TObject* Sender)
{
    for (Integer k = 1; k <= 5; ++k)
        Lst_Name->Items().Add(IntToStr(k + 1) + " = " + "سعيد يوسف "_t);
}

// The While loop counts before it writes, so its lines run from 1 to 5.
void TFrm_Main::Btn_WhileClick(TObject* Sender)
{
    Integer i = 0;
    while (i < 5) {
        i = i + 1;
        Lst_Name->Items().Add(IntToStr(i) + " = " + "سعيد يوسف "_t);
    }
}

void TFrm_Main::Btn_ClearClick(TObject* Sender)
{
    Lst_Name->Items().Clear();
}

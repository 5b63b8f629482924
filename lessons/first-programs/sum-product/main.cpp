// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "main.h"

#include "runtime/convert.h"

TFrm_Main* Frm_Main = nullptr;

void TFrm_Main::Btn_SumClick(TObject* Sender)
{
    Integer sum = 0;
    for (Integer i = 1; i <= 20; ++i)
        sum = sum + i;
    Edt_Res->SetText(IntToStr(sum));
}

// 20! is beyond 32 bits, so the product is kept in a 64-bit integer.
void TFrm_Main::Btn_FacClick(TObject* Sender)
{
    Int64 product = 1;
    for (Integer i = 1; i <= 20; ++i)
        product = product * i;
    Edt_Res->SetText(IntToStr(product));
}

void TFrm_Main::Btn_ClearClick(TObject* Sender)
{
    Edt_Res->SetText("");
}

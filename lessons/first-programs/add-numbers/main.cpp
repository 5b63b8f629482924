// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "main.h"

#include "runtime/convert.h"

TFrm_Main* Frm_Main = nullptr;

void TFrm_Main::Btn_AddClick(TObject* Sender)
{
    const Integer a = StrToInt(Edt_No1->Text());
    const Integer b = StrToInt(Edt_No2->Text());
    Edt_Result->SetText(IntToStr(a + b));
}

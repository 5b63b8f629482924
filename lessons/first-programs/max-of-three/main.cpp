// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "main.h"

#include "runtime/convert.h"

TFrm_Main* Frm_Main = nullptr;

// Converts all three boxes first, then decides on the stored values. Only "greater than" is
// tested, so a tie goes to the later box; the winner's text is copied as it was typed.
void TFrm_Main::Btn_MAxClick(TObject* Sender)
{
    const Double a = StrToFloat(Edt_No1->Text());
    const Double b = StrToFloat(Edt_No2->Text());
    const Double c = StrToFloat(Edt_No3->Text());
    if (a > b) {
        if (a > c)
            Edt_Max->SetText(Edt_No1->Text());
        else
            Edt_Max->SetText(Edt_No3->Text());
    } else {
        if (b > c)
            Edt_Max->SetText(Edt_No2->Text());
        else
            Edt_Max->SetText(Edt_No3->Text());
    }
}

// The same decision, converting each box again at the moment it is compared.
void TFrm_Main::Btn_Max2Click(TObject* Sender)
{
    if (StrToFloat(Edt_No1->Text()) > StrToFloat(Edt_No2->Text())) {
        if (StrToFloat(Edt_No1->Text()) > StrToFloat(Edt_No3->Text()))
            Edt_Max->SetText(Edt_No1->Text());
        else
            Edt_Max->SetText(Edt_No3->Text());
    } else {
        if (StrToFloat(Edt_No2->Text()) > StrToFloat(Edt_No3->Text()))
            Edt_Max->SetText(Edt_No2->Text());
        else
            Edt_Max->SetText(Edt_No3->Text());
    }
}

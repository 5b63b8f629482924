// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "main.h"

#include "runtime/convert.h"
#include "runtime/cp1256.h"
#include "runtime/math.h"

TFrm_Main* Frm_Main = nullptr;

// Each test converts the box again and compares the fresh value.
void TFrm_Main::Btn_IfClick(TObject* Sender)
{
    if (StrToFloat(Edt_Avg->Text()) < 50)
        Edt_Grd->SetText("راسب"_t);
    else if (StrToFloat(Edt_Avg->Text()) < 65)
        Edt_Grd->SetText("مقبول"_t);
    else if (StrToFloat(Edt_Avg->Text()) < 80)
        Edt_Grd->SetText("جيد"_t);
    else if (StrToFloat(Edt_Avg->Text()) < 90)
        Edt_Grd->SetText("جيد جدا"_t);
    else if (StrToFloat(Edt_Avg->Text()) <= 100)
        Edt_Grd->SetText("ممتاز"_t);
    else
        Edt_Grd->SetText("خطأ في الادخال"_t);
}

// Chooses by the whole-number part, so the ranges differ from the If chain at 65 and past 100.
// The ranges are written "case 50 ... 65:", a GNU extension that g++ and clang both take.
void TFrm_Main::Btn_CaseClick(TObject* Sender)
{
    const Double avg = StrToFloat(Edt_Avg->Text());
    const Integer n = Trunc(avg); // its lowest 32 bits
    switch (n) {
    case 0 ... 49:
        Edt_Grd->SetText("راسب"_t);
        break;
    case 50 ... 65:
        Edt_Grd->SetText("مقبول"_t);
        break;
    case 66 ... 79:
        Edt_Grd->SetText("جيد"_t);
        break;
    case 80 ... 89:
        Edt_Grd->SetText("جيد جدا"_t);
        break;
    case 90 ... 100:
        Edt_Grd->SetText("ممتاز"_t);
        break;
    default:
        Edt_Grd->SetText("خطأ في الادخال"_t);
    }
}

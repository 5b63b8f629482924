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
void TFrm_Main::Btn_CaseClick(TObject* Sender)
{
    const Double avg = StrToDouble(Edt_Avg->Text());
    const Integer n = static_cast<Integer>(Trunc(avg)); // its lowest 32 bits
    if (n >= 0 && n <= 49)
        Edt_Grd->SetText("راسب"_t);
    else if (n >= 50 && n <= 65)
        Edt_Grd->SetText("مقبول"_t);
    else if (n >= 66 && n <= 79)
        Edt_Grd->SetText("جيد"_t);
    else if (n >= 80 && n <= 89)
        Edt_Grd->SetText("جيد جدا"_t);
    else if (n >= 90 && n <= 100)
        Edt_Grd->SetText("ممتاز"_t);
    else
        Edt_Grd->SetText("خطأ في الادخال"_t);
}

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "main.h"

#include "runtime/cp1256.h"

TFrm_Main* Frm_Main = nullptr;

// The right answer: the first three features, and not the fourth.
void TFrm_Main::Btn_AdvClick(TObject* Sender)
{
    if (ChB_OOP->Checked() && ChB_Rad->Checked() && ChB_Faster->Checked() && !ChB_MS->Checked())
        Edt_Adv->SetText("اجابة صحيحه"_t);
    else
        Edt_Adv->SetText("اجابة خاطئه"_t);
}

void TFrm_Main::Btn_MSClick(TObject* Sender)
{
    switch (RG_MS->ItemIndex()) {
    case 0:
        Edt_MS->SetText("عازب يا رحمتاه"_t);
        break;
    case 1:
        Edt_MS->SetText("متزوج الله يعينه"_t);
        break;
    case 2:
        Edt_MS->SetText("مطلق الله يستره"_t);
        break;
    default:
        Edt_MS->SetText("حدد الموقف"_t);
        break;
    }
}

void TFrm_Main::Btn_ISClick(TObject* Sender)
{
    if (Rb_IS->Checked())
        Edt_IS->SetText("التخصص نظم معلومات"_t);
    else
        Edt_IS->SetText("التخصص غير معروف"_t);
}

void TFrm_Main::Btn_CSClick(TObject* Sender)
{
    switch (ChB_CS->State()) {
    case cbChecked:
        Edt_CS->SetText("التخصص علوم حاسوب"_t);
        break;
    case cbGrayed:
        Edt_CS->SetText("التخصص غير مؤكد"_t);
        break;
    case cbUnchecked:
        Edt_CS->SetText("التخصص غير معروف"_t);
        break;
    }
}

// The combo box is sorted: the new item takes its place in the order of the texts.
void TFrm_Main::Btn_AddClick(TObject* Sender)
{
    CbB->Items().Add(Edt_Add->Text());
}

void TFrm_Main::Btn_SelClick(TObject* Sender)
{
    if (CbB->ItemIndex() >= 0)
        Edt_Sel->SetText(CbB->Items()[CbB->ItemIndex()]);
    else
        Edt_Sel->SetText("");
}

void TFrm_Main::Btn_DelClick(TObject* Sender)
{
    if (CbB->ItemIndex() >= 0)
        CbB->Items().Delete(CbB->ItemIndex());
}

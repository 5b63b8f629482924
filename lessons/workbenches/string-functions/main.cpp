// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "main.h"

#include "runtime/convert.h"
#include "runtime/textops.h"

TFrm_Main* Frm_Main = nullptr;

// The run-time text functions, each with fixed positions and counts.

void TFrm_Main::Btn_ConcatClick(TObject* Sender)
{
    const Text s1 = Trim(Edt_S1->Text());
    const Text s2 = Trim(Edt_S2->Text());
    Edt_Res->SetText(s1 + s2);
}

void TFrm_Main::Btn_CopyClick(TObject* Sender)
{
    Edt_Res->SetText(Copy(Edt_S1->Text(), 2, 3));
}

void TFrm_Main::Btn_InsertClick(TObject* Sender)
{
    const Text s1 = Trim(Edt_S1->Text());
    Text s2 = Trim(Edt_S2->Text());
    Insert(s1, s2, 3);
    Edt_Res->SetText(s2);
}

void TFrm_Main::Btn_DeleteClick(TObject* Sender)
{
    Text s1 = Trim(Edt_S1->Text());
    Delete(s1, 3, 2);
    Edt_Res->SetText(s1);
}

void TFrm_Main::Btn_LenClick(TObject* Sender)
{
    Edt_Res->SetText(IntToStr(Length(Edt_S1->Text())));
}

void TFrm_Main::Btn_PosClick(TObject* Sender)
{
    const Text s2 = Trim(Edt_S2->Text());
    const Text s1 = Trim(Edt_S1->Text());
    Edt_Res->SetText(IntToStr(Pos(s1, s2)));
}

void TFrm_Main::Btn_UpperClick(TObject* Sender)
{
    Edt_Res->SetText(UpperCase(Edt_S1->Text()));
}

void TFrm_Main::Btn_LowerClick(TObject* Sender)
{
    Edt_Res->SetText(LowerCase(Edt_S1->Text()));
}

// The lesson's own loops.

// Reverses the trimmed text into a local result and writes it once.
void TFrm_Main::Btn_RevClick(TObject* Sender)
{
    const Text s = Trim(Edt_S1->Text());
    const Integer n = Length(s);
    Text result;
    for (Integer i = n; i >= 1; --i)
        result = result + Copy(s, i, 1);
    Edt_Res->SetText(result);
}

// Reverses the untrimmed text by growing the result box itself, one character per step.
void TFrm_Main::Button1Click(TObject* Sender)
{
    Edt_Res->SetText("");
    const Integer n = Length(Edt_S1->Text());
    for (Integer i = n; i >= 1; --i)
        Edt_Res->SetText(Edt_Res->Text() + Copy(Edt_S1->Text(), i, 1));
}

// Every space separates two words, wherever it stands.
void TFrm_Main::Btn_WCClick(TObject* Sender)
{
    const Text s = Edt_S1->Text();
    Integer count = 1;
    for (Integer i = 1; i <= Length(s); ++i)
        if (Copy(s, i, 1) == " ")
            ++count;
    Edt_Res->SetText(IntToStr(count));
}

void TFrm_Main::Btn_LCClick(TObject* Sender)
{
    Edt_Res->SetText(IntToStr(Length(Edt_S1->Text())));
}

// The letter sought is the whole trimmed second box, so only a one-character text can match.
void TFrm_Main::Btn_LRClick(TObject* Sender)
{
    const Text s = Edt_S1->Text();
    Integer count = 0;
    for (Integer i = 1; i <= Length(s); ++i)
        if (Copy(s, i, 1) == Trim(Edt_S2->Text()))
            ++count;
    Edt_Res->SetText(IntToStr(count));
}

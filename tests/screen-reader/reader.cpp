// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "reader.h"

#include "runtime/cp1256.h"

TFrm_Reader* Frm_Reader = nullptr;

// Writes a box three times, a label once and three lines: one announcement for each control.
void TFrm_Reader::Btn_GoClick(TObject*)
{
    for (const char* t : {"1", "2", "3"})
        Edt_City->SetText(t);
    Lbl_Result->SetCaption("done");
    Lst_Out->Clear();
    for (const char* line : {"a", "b", "c"})
        Lst_Out->Items().Add(line);
}

void TFrm_Reader::Btn_TakenClick(TObject*)
{
    ++takenClicks;
}

// This button keeps Enter for itself.
void TFrm_Reader::Btn_TakenKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == VK_RETURN)
        Key = 0;
}

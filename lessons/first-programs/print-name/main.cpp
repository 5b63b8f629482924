// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "main.h"

#include "runtime/cp1256.h"

TFrm_Main* Frm_Main = nullptr;

// "..."_t is Arabic text in the lessons' one-byte code page, Windows-1256.
void TFrm_Main::Btn_NameClick(TObject* Sender)
{
    Edt_Name->SetText("سعيد ناجي يوسف"_t);
}

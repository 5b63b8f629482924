// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "main.h"

#include "runtime/random.h"

TFrm_Main* Frm_Main = nullptr;

void TFrm_Main::FormShow(TObject* Sender)
{
    ColorRunning = false;
    IsTransparent = false;
}

void TFrm_Main::Btn_ColorClick(TObject* Sender)
{
    Tmr_Color->SetEnabled(!ColorRunning);
    ColorRunning = !ColorRunning;
}

void TFrm_Main::Tmr_ColorTimer(TObject* Sender)
{
    Randomize();
    // Below 65536 only the red and green bytes can be set: never any blue.
    SetColor(Random(65536));
}

void TFrm_Main::Btn_TrClick(TObject* Sender)
{
    if (IsTransparent) {
        SetAlphaBlend(false);
    } else {
        SetAlphaBlend(true);
        SetAlphaBlendValue(100);
    }
    IsTransparent = !IsTransparent;
}

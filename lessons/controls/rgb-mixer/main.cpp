// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "main.h"

#include "runtime/convert.h"
#include "runtime/errors.h"
#include "ui/core/dispatch.h"

// Mixes three scroll bars into a panel colour, and steps a progress bar up to a typed maximum.
// Each bar's handler calls MixColour, which reads all three positions afresh.
TFrm_Main* Frm_Main = nullptr;

void TFrm_Main::FormCreate(TObject* Sender)
{
    // The bar fills from its right end, as the window reads.
    Prb->SetMirrored(true);
}

void TFrm_Main::MixColour()
{
    const Integer red = Srl_Red->Position();
    const Integer green = Srl_Green->Position();
    const Integer blue = Srl_Blue->Position();
    // Red is the lowest byte: 7, 128 and 1 give 7 + 32768 + 65536 = 0x018007.
    Pnl->SetColor(red + 256 * green + 65536 * blue);
    Lbl_RedV->SetCaption(IntToStr(red));
    Lbl_GreenV->SetCaption(IntToStr(green));
    Lbl_BlueV->SetCaption(IntToStr(blue));
}

void TFrm_Main::Srl_RedChange(TObject* Sender)
{
    MixColour();
}

void TFrm_Main::Srl_GreenChange(TObject* Sender)
{
    MixColour();
}

void TFrm_Main::Srl_BlueChange(TObject* Sender)
{
    MixColour();
}

void TFrm_Main::BtnClick(TObject* Sender)
{
    try {
        // Text that is no integer and a negative maximum both throw, ending in the catch below
        // before any step.
        Prb->SetMax(StrToInt(Edt->Text()));
        Prb->StepIt();
        while (Prb->Position() < Prb->Max()) {
            Prb->StepIt();
            Edt->SetText(IntToStr(Prb->Position()));
            Sleep(200);
        }
        Edt->SetText("Finish");
    } catch (const Exception&) {
        Edt->SetText("Please Write Integer Number ");
    }
}

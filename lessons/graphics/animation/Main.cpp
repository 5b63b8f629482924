// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "Main.h"

#include "runtime/convert.h"
#include "runtime/cp1256.h"

TFrm_Main* Frm_Main = nullptr;

void TFrm_Main::FormShow(TObject* Sender)
{
    FrameNo = 1;
    StartNext = true;
}

void TFrm_Main::Btn_PlayClick(TObject* Sender)
{
    if (StartNext) {
        Tmr->SetEnabled(true);
        Btn_Play->SetCaption("ايقاف"_t);
    } else {
        Tmr->SetEnabled(false);
        Btn_Play->SetCaption("تشغيل"_t);
    }
    StartNext = !StartNext;
}

// Three pictures in a cycle of four ticks: the third stays on view for two.
void TFrm_Main::TmrTimer(TObject* Sender)
{
    if (FrameNo <= 3) {
        try {
            img->Picture().LoadFromFile("Pics\\img0" + IntToStr(FrameNo) + ".jpg");
        } catch (...) {
            // A picture that cannot be read stops the play, as the button does, before the
            // error is reported: otherwise the next tick reports it again at once.
            if (!StartNext)
                Btn_PlayClick(Btn_Play);
            throw;
        }
        FrameNo = FrameNo + 1;
    } else {
        FrameNo = 1;
    }
}

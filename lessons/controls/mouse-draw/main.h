// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
#include "main_form.h"

class TFrm_Main : public TFrm_MainBase {
  public:
    using TFrm_MainBase::TFrm_MainBase;

    // Where the next text is written, in client pixels: the last press point or the timer's
    // last random place, whichever came later.
    Integer TextX = 0;
    Integer TextY = 0;
    // True while mouse moves leave no dots; set when the window is shown.
    bool DrawingOff = false;
    // True from a press on the window's surface to the next release that reaches it.
    bool ButtonHeld = false;

  protected:
    void FormShow(TObject* Sender) override;
    void FormMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X,
                       Integer Y) override;
    void FormMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X,
                     Integer Y) override;
    void FormMouseMove(TObject* Sender, TShiftState Shift, Integer X, Integer Y) override;
    void Btn_DrawClick(TObject* Sender) override;
    void Btn_TextClick(TObject* Sender) override;
    void Btn_ClearAllClick(TObject* Sender) override;
    void btn_enableClick(TObject* Sender) override;
    void Tmr_PrintTimer(TObject* Sender) override;
};

extern TFrm_Main* Frm_Main;

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
#include "Main_form.h"

class TFrm_Main : public TFrm_MainBase {
  public:
    using TFrm_MainBase::TFrm_MainBase;

    // The number of the picture the next tick loads; 4 starts the cycle again.
    Integer FrameNo = 1;
    // True while the animation is stopped: the next press starts it.
    bool StartNext = true;

  protected:
    void FormShow(TObject* Sender) override;
    void Btn_PlayClick(TObject* Sender) override;
    void TmrTimer(TObject* Sender) override;
};

extern TFrm_Main* Frm_Main;

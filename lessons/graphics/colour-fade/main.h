// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
#include "main_form.h"

class TFrm_Main : public TFrm_MainBase {
  public:
    using TFrm_MainBase::TFrm_MainBase;

    // True while the colour timer runs.
    bool ColorRunning = false;
    // True while the window is translucent.
    bool IsTransparent = false;

  protected:
    void FormShow(TObject* Sender) override;
    void Btn_ColorClick(TObject* Sender) override;
    void Tmr_ColorTimer(TObject* Sender) override;
    void Btn_TrClick(TObject* Sender) override;
};

extern TFrm_Main* Frm_Main;

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
#include "Main_form.h"

// Overrides two click handlers that draw straight on the window's canvas, and a paint handler that
// adds nothing to it.
class TFrm_Main : public TFrm_MainBase {
  public:
    using TFrm_MainBase::TFrm_MainBase;

  protected:
    void Btn_colorClick(TObject* Sender) override;
    void Btn_colorfClick(TObject* Sender) override;
    void FormPaint(TObject* Sender) override;
};

extern TFrm_Main* Frm_Main;

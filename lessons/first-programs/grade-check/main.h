// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
#include "main_form.h"

class TFrm_Main : public TFrm_MainBase {
  public:
    using TFrm_MainBase::TFrm_MainBase;

  protected:
    void Btn_IfClick(TObject* Sender) override;
    void Btn_CaseClick(TObject* Sender) override;
};

extern TFrm_Main* Frm_Main;

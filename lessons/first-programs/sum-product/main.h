// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
#include "main_form.h"

// Overrides the base form's three click handlers, each of which replaces the whole text of the one
// result box.
class TFrm_Main : public TFrm_MainBase {
  public:
    using TFrm_MainBase::TFrm_MainBase;

  protected:
    void Btn_SumClick(TObject* Sender) override;
    void Btn_FacClick(TObject* Sender) override;
    void Btn_ClearClick(TObject* Sender) override;
};

extern TFrm_Main* Frm_Main;

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
#include "main_form.h"

// Overrides the base form's click handlers, which share one list: six append lines to it, one of
// them after clearing it, and the seventh just empties it.
class TFrm_Main : public TFrm_MainBase {
  public:
    using TFrm_MainBase::TFrm_MainBase;

  protected:
    void Btn_FebClick(TObject* Sender) override;
    void Btn_SeqClick(TObject* Sender) override;
    void Btn_PrClick(TObject* Sender) override;
    void Btn_Pr2Click(TObject* Sender) override;
    void Btn_Pr3Click(TObject* Sender) override;
    void Btn_Max_MinClick(TObject* Sender) override;
    void Btn_ClrClick(TObject* Sender) override;
};

extern TFrm_Main* Frm_Main;

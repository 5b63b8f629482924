// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
#include "main_form.h"

// Each button reads its controls afresh when clicked, then writes a remark or an item's text to an
// edit box or changes the combo box's list; no choice is stored here.
class TFrm_Main : public TFrm_MainBase {
  public:
    using TFrm_MainBase::TFrm_MainBase;

  protected:
    void Btn_AdvClick(TObject* Sender) override;
    void Btn_MSClick(TObject* Sender) override;
    void Btn_ISClick(TObject* Sender) override;
    void Btn_CSClick(TObject* Sender) override;
    void Btn_AddClick(TObject* Sender) override;
    void Btn_SelClick(TObject* Sender) override;
    void Btn_DelClick(TObject* Sender) override;
};

extern TFrm_Main* Frm_Main;

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
#include "main_form.h"

// Receives the string lesson's button clicks: each handler takes text from Edt_S1, some also from
// Edt_S2, and replaces the text of Edt_Res. The class adds no fields, so no click depends on an
// earlier one except through the boxes' texts.
class TFrm_Main : public TFrm_MainBase {
  public:
    using TFrm_MainBase::TFrm_MainBase;

  protected:
    void Btn_ConcatClick(TObject* Sender) override;
    void Btn_CopyClick(TObject* Sender) override;
    void Btn_InsertClick(TObject* Sender) override;
    void Btn_DeleteClick(TObject* Sender) override;
    void Btn_LenClick(TObject* Sender) override;
    void Btn_PosClick(TObject* Sender) override;
    void Btn_UpperClick(TObject* Sender) override;
    void Btn_LowerClick(TObject* Sender) override;
    void Btn_RevClick(TObject* Sender) override;
    void Btn_WCClick(TObject* Sender) override;
    void Btn_LCClick(TObject* Sender) override;
    void Btn_LRClick(TObject* Sender) override;
    void Button1Click(TObject* Sender) override;
};

extern TFrm_Main* Frm_Main;

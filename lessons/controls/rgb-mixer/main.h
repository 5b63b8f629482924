// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
#include "main_form.h"

class TFrm_Main : public TFrm_MainBase {
  public:
    using TFrm_MainBase::TFrm_MainBase;

  protected:
    void FormCreate(TObject* Sender) override;
    void Srl_RedChange(TObject* Sender) override;
    void Srl_GreenChange(TObject* Sender) override;
    void Srl_BlueChange(TObject* Sender) override;
    void BtnClick(TObject* Sender) override;

  private:
    // The one body of the three scroll bars' handlers.
    void MixColour();
};

extern TFrm_Main* Frm_Main;

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
#include "main_form.h"

// Receives the button clicks of the math lesson's window by overriding the handlers of
// TFrm_MainBase, whose constructors it takes over unchanged. The tests expect two separate groups:
// the ordinal buttons read Edt_Ord1 and Edt_Ord2 and answer in Edt_OrdRes, while the math buttons
// answer in Edt_Res, mostly from Edt_X and Edt_Y. A handler must leave the other group's result
// box alone, and on an error its own as well.
class TFrm_Main : public TFrm_MainBase {
  public:
    using TFrm_MainBase::TFrm_MainBase;

  protected:
    void Btn_IncClick(TObject* Sender) override;
    void Btn_DecClick(TObject* Sender) override;
    void Btn_SuccClick(TObject* Sender) override;
    void Btn_PredClick(TObject* Sender) override;
    void Btn_OrdClick(TObject* Sender) override;
    void Btn_ChrClick(TObject* Sender) override;
    void Btn_IncXYClick(TObject* Sender) override;
    void Btn_DecXYClick(TObject* Sender) override;
    void Btn_HighClick(TObject* Sender) override;
    void Btn_LowClick(TObject* Sender) override;
    void Btn_RoundClick(TObject* Sender) override;
    void Btn_TruncClick(TObject* Sender) override;
    void Btn_IntClick(TObject* Sender) override;
    void Btn_FracClick(TObject* Sender) override;
    void Btn_AbsClick(TObject* Sender) override;
    void Btn_SqrClick(TObject* Sender) override;
    void Btn_ExpClick(TObject* Sender) override;
    void Btn_LnClick(TObject* Sender) override;
    void Btn_PwrClick(TObject* Sender) override;
    void Btn_SqrtClick(TObject* Sender) override;
    void Btn_SinClick(TObject* Sender) override;
    void Btn_CosClick(TObject* Sender) override;
    void Btn_I2SClick(TObject* Sender) override;
    void Btn_S2IClick(TObject* Sender) override;
    void Btn_F2SClick(TObject* Sender) override;
    void Btn_S2FClick(TObject* Sender) override;
    void Btn_PIClick(TObject* Sender) override;
    void Btn_Pwr2Click(TObject* Sender) override;
    // Takes the Y-th root of X: 8 with 3 shows 2.
    void Btn_Sqrt2Click(TObject* Sender) override;
    void Btn_Sqrt3Click(TObject* Sender) override;
    void Btn_FactClick(TObject* Sender) override;
    void Btn_Abs2Click(TObject* Sender) override;
    void Btn_Pi2Click(TObject* Sender) override;
    void Btn_ModClick(TObject* Sender) override;
    void Btn_OddClick(TObject* Sender) override;
    void Btn_Mod2Click(TObject* Sender) override;
    // Unlike Btn_Pwr, a negative X is an error even for a whole Y.
    void Btn_Pwr3Click(TObject* Sender) override;
};

// Only a declaration: one source file must define the pointer.
extern TFrm_Main* Frm_Main;

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
#include "main_form.h"

// Works out one operation at a time, with the display text itself as the number being entered.
// Digits, point and sign edit that text; an operation button converts it into No1 and raises one
// flag, and "=" converts it into No2 and writes the result back. With no flag up, "=" leaves the
// display as it is.
class TFrm_Main : public TFrm_MainBase {
  public:
    using TFrm_MainBase::TFrm_MainBase;

  protected:
    void FormShow(TObject* Sender) override;
    void Btn_0Click(TObject* Sender) override;
    void Btn_1Click(TObject* Sender) override;
    void Btn_2Click(TObject* Sender) override;
    void Btn_3Click(TObject* Sender) override;
    void Btn_4Click(TObject* Sender) override;
    void Btn_5Click(TObject* Sender) override;
    void Btn_6Click(TObject* Sender) override;
    void Btn_7Click(TObject* Sender) override;
    void Btn_8Click(TObject* Sender) override;
    void Btn_9Click(TObject* Sender) override;
    void Btn_DotClick(TObject* Sender) override;
    void Btn_SignClick(TObject* Sender) override;
    void Btn_CClick(TObject* Sender) override;
    void Btn_ACClick(TObject* Sender) override;
    void Btn_AddClick(TObject* Sender) override;
    void Btn_MinClick(TObject* Sender) override;
    void Btn_MulClick(TObject* Sender) override;
    void Btn_DivClick(TObject* Sender) override;
    void Btn_ResultClick(TObject* Sender) override;
    void Edt_ResultKeyPress(TObject* Sender, char& Key) override;

  protected:
    // What the buttons 1 to 9 share: only their digit differs.
    void DigitClick(char Digit);
    // Operation must refer to one of the four flags below: all four are cleared before it is set,
    // so + followed by * leaves OpMul alone.
    void OperationClick(bool& Operation);

    Double No1 = 0;
    Double No2 = 0;
    bool OpAdd = false;
    bool OpSub = false;
    bool OpMul = false;
    bool OpDiv = false;
    bool NewNumber = false;
    bool DotTyped = false;
};

extern TFrm_Main* Frm_Main;

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
#include "main_form.h"

// Overrides event handlers that TFrm_MainBase declares and adds no data of its own: what the
// handlers share lives in the controls they reach through the base. The constructors are inherited
// as they are. The handlers are protected, so events arrive through the base's virtual functions.
// One handler, edt_kbKeyPress, also calls Btn_DBoxClick directly, so a change to the closing
// question changes what the Enter key does too.
class TFrm_Main : public TFrm_MainBase {
  public:
    using TFrm_MainBase::TFrm_MainBase;

  protected:
    void Btn_AddClick(TObject* Sender) override;
    void Btn_DelClick(TObject* Sender) override;
    void Btn_ClearClick(TObject* Sender) override;
    void Btn_DelSelClick(TObject* Sender) override;
    void Btn_SortClick(TObject* Sender) override;
    void Btn_lpClick(TObject* Sender) override;
    void Btn_spClick(TObject* Sender) override;
    void Btn_BrowseClick(TObject* Sender) override;
    void Btn_SaveClick(TObject* Sender) override;
    void Btn_fontsClick(TObject* Sender) override;
    void Btn_ColorsClick(TObject* Sender) override;
    void Btn_ShwMsgClick(TObject* Sender) override;
    void Btn_InBoxClick(TObject* Sender) override;
    void Btn_DBoxClick(TObject* Sender) override;
    void ShpMouseMove(TObject* Sender, TShiftState Shift, Integer X, Integer Y) override;
    void FormMouseMove(TObject* Sender, TShiftState Shift, Integer X, Integer Y) override;
    void Btn_MouseMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X,
                            Integer Y) override;
    void Btn_MouseClick(TObject* Sender) override;
    void ShpMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X,
                      Integer Y) override;
    void edt_kbKeyPress(TObject* Sender, char& Key) override;
};

extern TFrm_Main* Frm_Main;

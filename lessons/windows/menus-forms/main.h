// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
#include "main_form.h"

class TFrm_Main : public TFrm_MainBase {
  public:
    using TFrm_MainBase::TFrm_MainBase;

  protected:
    void N3Click(TObject* Sender) override;
    // Closes the instance that owns the menu: chosen from a plain window's borrowed menu, it
    // closes the maker instead.
    void N5Click(TObject* Sender) override;
    void N6Click(TObject* Sender) override;
    void Button1Click(TObject* Sender) override;
};

// Buttons added from a second window also get this one as owner and parent.
extern TFrm_Main* Frm_Main;

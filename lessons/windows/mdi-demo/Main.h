// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
#include "Main_form.h"

class Tfrm_main : public Tfrm_mainBase {
  public:
    using Tfrm_mainBase::Tfrm_mainBase;

  protected:
    void N2Click(TObject* Sender) override;
    void N6Click(TObject* Sender) override;
    void N8Click(TObject* Sender) override;
};

extern Tfrm_main* frm_main;

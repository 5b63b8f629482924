// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
#include "Chld_form.h"

class Tfrm_mdi : public Tfrm_mdiBase {
  public:
    using Tfrm_mdiBase::Tfrm_mdiBase;

  protected:
    void btn_exitClick(TObject* Sender) override;
    void FormClose(TObject* Sender, TCloseAction& Action) override;
};

extern Tfrm_mdi* frm_mdi;

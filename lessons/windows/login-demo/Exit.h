// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
#include "Exit_form.h"

// Both btn_exitClick and FormClose close frm_pass, while btn_againClick brings it back with empty
// boxes and hides this window.
class Tfrm_error : public Tfrm_errorBase {
  public:
    using Tfrm_errorBase::Tfrm_errorBase;

  protected:
    void btn_exitClick(TObject* Sender) override;
    void btn_againClick(TObject* Sender) override;
    void FormClose(TObject* Sender, TCloseAction& Action) override;
};

extern Tfrm_error* frm_error;

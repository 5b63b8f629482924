// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
#include "Welcome_form.h"

// Both handlers close frm_pass rather than this window, so button and close box leave by the same
// path.
class Tfrm_welcome : public Tfrm_welcomeBase {
  public:
    using Tfrm_welcomeBase::Tfrm_welcomeBase;

  protected:
    void btn_exitClick(TObject* Sender) override;
    void FormClose(TObject* Sender, TCloseAction& Action) override;
};

extern Tfrm_welcome* frm_welcome;

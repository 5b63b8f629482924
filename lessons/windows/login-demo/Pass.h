// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
#include "Pass_form.h"
#include "shell/login/settings.h"

class Tfrm_pass : public Tfrm_passBase {
  public:
    using Tfrm_passBase::Tfrm_passBase;

  protected:
    void FormCreate(TObject* Sender) override;
    void btn_loginClick(TObject* Sender) override;
    void btn_exitClick(TObject* Sender) override;

  private:
    // The accepted user name and password, read when the program starts.
    LoginSettings Login;
};

extern Tfrm_pass* frm_pass;

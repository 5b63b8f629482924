// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
#include "unit1_form.h"

class TForm1 : public TForm1Base {
  public:
    using TForm1Base::TForm1Base;

  protected:
    void Button1Click(TObject* Sender) override;
};

extern TForm1* Form1;

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
#include "unit1_form.h"

// x * x in 32-bit arithmetic; a product that does not fit keeps its low 32 bits.
Integer Square(Integer x);

class TForm1 : public TForm1Base {
  public:
    using TForm1Base::TForm1Base;

    void ShowOk();

  protected:
    void Button1Click(TObject* Sender) override;
    void Button2Click(TObject* Sender) override;
};

extern TForm1* Form1;

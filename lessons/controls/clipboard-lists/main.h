// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
#include "main_form.h"

// Overrides the base form's creation and click handlers: creation sets the cursor, three buttons
// carry edit-box text through the clipboard, and three switch the list view's style.
class TForm1 : public TForm1Base {
  public:
    using TForm1Base::TForm1Base;

  protected:
    void FormCreate(TObject* Sender) override;
    void Button1Click(TObject* Sender) override;
    void Button2Click(TObject* Sender) override;
    void Button3Click(TObject* Sender) override;
    void Button4Click(TObject* Sender) override;
    void Button5Click(TObject* Sender) override;
    void Button6Click(TObject* Sender) override;
};

extern TForm1* Form1;

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
#include "reader_form.h"

// Its handlers give the screen reader test changes to announce and a button that refuses Enter.
class TFrm_Reader : public TFrm_ReaderBase {
  public:
    using TFrm_ReaderBase::TFrm_ReaderBase;
    // Counts clicks on Btn_Taken; public, so tests can read it.
    int takenClicks = 0;

  protected:
    void Btn_GoClick(TObject* Sender) override;
    void Btn_TakenClick(TObject* Sender) override;
    void Btn_TakenKeyDown(TObject* Sender, Word& Key, TShiftState Shift) override;
};
extern TFrm_Reader* Frm_Reader;

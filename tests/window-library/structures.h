// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
#include "doc_form.h"
#include "host_form.h"
#include "structures_form.h"

// Records what its handlers receive, so a test can read afterwards who sent the last click, how
// many clicks came, where the mouse went down and how often the timer ticked.
class TFrm_Structures : public TFrm_StructuresBase {
  public:
    using TFrm_StructuresBase::TFrm_StructuresBase;
    TObject* clickedBy = nullptr;
    int clicks = 0, ticks = 0;
    // Stays at -1 until a press is handled, so a test can reset it and detect silence.
    Integer downX = -1, downY = -1;

  protected:
    void N2Click(TObject* Sender) override;
    void FormMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X,
                       Integer Y) override;
    void Tmr_FailTimer(TObject* Sender) override;
};

class TFrm_Host : public TFrm_HostBase {
  public:
    using TFrm_HostBase::TFrm_HostBase;
};

class TFrm_Doc : public TFrm_DocBase {
  public:
    using TFrm_DocBase::TFrm_DocBase;

  protected:
    void FormClose(TObject* Sender, TCloseAction& Action) override;
    void Btn_CloseClick(TObject* Sender) override;
};

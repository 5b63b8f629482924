// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
#include "fixture_form.h"
#include "other_form.h"

class TFrm_Fixture : public TFrm_FixtureBase {
  public:
    using TFrm_FixtureBase::TFrm_FixtureBase;
    // Not owned; while null, Btn_ShowClick does nothing.
    TForm* other = nullptr;

  protected:
    void Btn_FailClick(TObject* Sender) override;
    void Btn_ShowClick(TObject* Sender) override;
};

class TFrm_Other : public TFrm_OtherBase {
  public:
    using TFrm_OtherBase::TFrm_OtherBase;
    ~TFrm_Other() override
    {
        // Reports the deletion to a test, whose flag must outlive this window.
        if (destroyed)
            *destroyed = true;
    }
    bool* destroyed = nullptr;
    // FormClose and FormCloseQuery answer with this action and canClose, so set them before
    // closing.
    TCloseAction action = caHide;
    bool canClose = true;

  protected:
    void FormClose(TObject* Sender, TCloseAction& Action) override;
    void FormCloseQuery(TObject* Sender, bool& CanClose) override;
};
extern TFrm_Fixture* Frm_Fixture;

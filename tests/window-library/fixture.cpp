// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "fixture.h"

#include "runtime/cp1256.h"
#include "runtime/errors.h"

TFrm_Fixture* Frm_Fixture = nullptr;

// Changes a box, then fails: the change stays and the error reaches the error box.
void TFrm_Fixture::Btn_FailClick(TObject*)
{
    Edt_Inherit->SetText("changed"_t);
    throw EConvertError("stopped here");
}

void TFrm_Fixture::Btn_ShowClick(TObject*)
{
    if (other)
        other->Show();
}

void TFrm_Other::FormClose(TObject*, TCloseAction& Action)
{
    Action = action;
}

void TFrm_Other::FormCloseQuery(TObject*, bool& CanClose)
{
    CanClose = canClose;
}

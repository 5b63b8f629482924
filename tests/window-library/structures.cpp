// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "structures.h"

#include "runtime/errors.h"

void TFrm_Structures::N2Click(TObject* Sender)
{
    clickedBy = Sender;
    ++clicks;
}

void TFrm_Structures::FormMouseDown(TObject*, TMouseButton, TShiftState, Integer X, Integer Y)
{
    downX = X, downY = Y;
}

// Fails at its first tick only; the ticks after it go on.
void TFrm_Structures::Tmr_FailTimer(TObject*)
{
    if (++ticks == 1)
        throw EConvertError("the timer failed");
}

void TFrm_Doc::FormClose(TObject*, TCloseAction& Action)
{
    Action = caFree;
}

void TFrm_Doc::Btn_CloseClick(TObject*)
{
    Close();
}

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "Main.h"

TFrm_Main* Frm_Main = nullptr;

// Shakes the window sideways: 50 pixels to the right and back, 500 times, with no pause.
void TFrm_Main::Btn_VibClick(TObject* Sender)
{
    for (Integer i = 1; i <= 500; ++i) {
        SetLeft(Left() + 50);
        SetLeft(Left() - 50);
    }
}

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "main.h"

#include "runtime/convert.h"

TFrm_Main* Frm_Main = nullptr;

// The inner loop tries every divisor to the end; it does not stop at the first one it finds.
void TFrm_Main::Btn_PriClick(TObject* Sender)
{
    for (Integer n = 2; n <= 100; ++n) {
        bool composite = false;
        for (Integer d = 2; d <= n - 1; ++d)
            if (n % d == 0)
                composite = true;
        if (!composite)
            Lst_No->Items().Add(IntToStr(n));
    }
}

void TFrm_Main::Btn_OddClick(TObject* Sender)
{
    for (Integer n = 1; n <= 100; ++n)
        if (n % 2 != 0)
            Lst_No->Items().Add(IntToStr(n));
}

void TFrm_Main::Btn_EvenClick(TObject* Sender)
{
    for (Integer n = 1; n <= 100; ++n)
        if (n % 2 == 0)
            Lst_No->Items().Add(IntToStr(n));
}

void TFrm_Main::Btn_ClearClick(TObject* Sender)
{
    Lst_No->Items().Clear();
}

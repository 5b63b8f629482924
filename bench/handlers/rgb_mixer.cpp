// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// rgb-mixer: the bar's run to 100 with its pauses taken out, and the three sliders.
#include "handler_bench.h"
#include "main.h"
#include "runtime/cp1256.h"
#include "ui/core/dispatch.h"

int main(int argc, char** argv)
{
    bench::Lesson lesson(argc, argv);
    long pauses = 0;
    SetPauseHook([&](Integer) {
        ++pauses;
        return Integer(0);
    });
    const double ms = bench::MedianMs(5, [] {
        Frm_Main->Prb->SetPosition(0);
        Frm_Main->Edt->SetText("100"_t);
        Frm_Main->Btn->Click();
    });
    bench::Row("rgb-mixer", "run to 100 without its pauses (Btn)", ms, 100,
               std::to_string(pauses / 5) + " pauses of 200 ms each a run");
    SetPauseHook(nullptr);
    const double slide = bench::MedianMs(255, [] {
        static Integer p = 0;
        p = (p + 1) % 256;
        Frm_Main->Srl_Red->SetPosition(p);
        Frm_Main->Srl_Green->SetPosition(255 - p);
        Frm_Main->Srl_Blue->SetPosition(p / 2);
    });
    bench::Row("rgb-mixer", "three sliders moved", slide, 100);
    return bench::Result();
}

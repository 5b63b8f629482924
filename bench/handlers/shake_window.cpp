// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// shake-window: the press that moves the window 1,000 times.
#include "Main.h"
#include "handler_bench.h"

int main(int argc, char** argv)
{
    bench::Lesson lesson(argc, argv);
    bench::Row("shake-window", "1,000 moves (Btn_Vib)",
               bench::MedianMs(5, [] { Frm_Main->Btn_Vib->Click(); }), 100);
    return bench::Result();
}

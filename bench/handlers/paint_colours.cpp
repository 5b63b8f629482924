// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// paint-colours: its two colourings over the window at its start size, until they are shown.
#include "Main.h"
#include "handler_bench.h"

int main(int argc, char** argv)
{
    bench::Lesson lesson(argc, argv);
    const std::string size =
        std::to_string(Frm_Main->ClientWidth()) + " x " + std::to_string(Frm_Main->ClientHeight());
    bench::Row("paint-colours", "pixel by pixel (Btn_color)",
               bench::MedianMs(7, [] { Frm_Main->Btn_color->Click(); }), 20, size);
    bench::Row("paint-colours", "line by line (Btn_colorf)",
               bench::MedianMs(7, [] { Frm_Main->Btn_colorf->Click(); }), 20, size);
    return bench::Result();
}

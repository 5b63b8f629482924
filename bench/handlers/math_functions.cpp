// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// math-functions: the buttons whose loops run to N, at N = 2147483647. Each takes all of its
// steps and holds the window meanwhile, as the lesson shows: no budget, one press each.
#include "handler_bench.h"
#include "main.h"

int main(int argc, char** argv)
{
    bench::Lesson lesson(argc, argv);
    auto press = [](TButton* b, const char* x, const char* y) {
        Frm_Main->Edt_X->SetText(Text(x));
        Frm_Main->Edt_Y->SetText(Text(y));
        return bench::PressMs(b);
    };
    const char* holds = "holds the window, as its lesson says";
    bench::Row("math-functions", "power 3^2147483647 (Pwr2)",
               press(Frm_Main->Btn_Pwr2, "3", "2147483647"), 0, holds);
    bench::Row("math-functions", "whole root of 2147483647 (Sqrt3)",
               press(Frm_Main->Btn_Sqrt3, "2147483647", "0"), 0, holds);
    bench::Row("math-functions", "factorial of 2147483647 (Fact)",
               press(Frm_Main->Btn_Fact, "2147483647", "0"), 0, holds);
    return bench::Result();
}

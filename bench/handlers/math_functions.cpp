// math-functions: the buttons whose loops run to N, at N = 2147483647.
#include "handler_bench.h"
#include "main.h"

int main(int argc, char** argv)
{
    bench::Lesson lesson(argc, argv);
    auto press = [](TButton* b, const char* x, const char* y) {
        Frm_Main->Edt_X->SetText(Text(x));
        Frm_Main->Edt_Y->SetText(Text(y));
        return bench::MedianMs(5, [b] { b->Click(); });
    };
    bench::Row("math-functions", "power 3^2147483647 (Pwr2)",
               press(Frm_Main->Btn_Pwr2, "3", "2147483647"), 100);
    bench::Row("math-functions", "whole root of 2147483647 (Sqrt3)",
               press(Frm_Main->Btn_Sqrt3, "2147483647", "0"), 100);
    bench::Row("math-functions", "factorial of 2147483647 (Fact)",
               press(Frm_Main->Btn_Fact, "2147483647", "0"), 100);
    return bench::Result();
}

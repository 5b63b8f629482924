// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// paint-colours' two colourings over its window at the start size (410 x 307): colouring 1 sets
// 125,870 pixels through one call each and must still be done within 20 ms. Each is measured as
// the handler alone and with the paint that shows its drawing.
#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "Main.h"
#include "shell/program.h"

namespace {

void Colouring(benchmark::State& state, TButton* (*button)(), bool painted)
{
    TButton* b = button();
    for (auto _ : state) {
        b->OnClick(b);
        if (painted)
            Frm_Main->ClientWidget()->repaint();
    }
    state.counters["pixels"] = double(Frm_Main->Width()) * Frm_Main->Height();
}

TButton* Pixels()
{
    return Frm_Main->Btn_color;
}
TButton* Lines()
{
    return Frm_Main->Btn_colorf;
}

BENCHMARK_CAPTURE(Colouring, PixelByPixel, Pixels, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Colouring, PixelByPixelShown, Pixels, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Colouring, LineByLine, Lines, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Colouring, LineByLineShown, Lines, true)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    Program program(argc, argv, ProgramIcon::Window);
    CreateLessonWindows();
    Frm_Main->Show();
    QApplication::processEvents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Application->DestroyForms();
    return 0;
}

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// name-loops: the counted loop's button pressed 20,000 times (100,000 lines). Each press is
// timed; the time and memory per line are reported for each tenth of the run, so that a list
// that grows faster than its lines shows, with one press timed until the list has laid out every
// line again.
#include "handler_bench.h"
#include "main.h"

#include <QListView>

// Whether the list box has given its last line a place.
static bool LastLineLaidOut()
{
    const auto* view = static_cast<QListView*>(Frm_Main->Lst_Name->Widget());
    return view->visualRect(view->model()->index(view->model()->rowCount() - 1, 0)).isValid();
}

int main(int argc, char** argv)
{
    bench::Lesson lesson(argc, argv);
    constexpr int kPresses = 20000, kStep = kPresses / 5;
    const long rss0 = bench::ResidentKiB();
    double worst = 0, stepTotal = 0;
    std::vector<double> perLine;
    for (int i = 1; i <= kPresses; ++i) {
        const double ms = bench::PressMs(Frm_Main->Btn_For);
        worst = std::max(worst, ms);
        stepTotal += ms;
        if (i % kStep == 0) {
            const Integer lines = Frm_Main->Lst_Name->Count();
            const long rss = bench::ResidentKiB();
            char note[96];
            std::snprintf(note, sizeof note, "%.2f us a line here; %.0f bytes a line so far",
                          stepTotal * 1000 / (kStep * 5), double(rss - rss0) * 1024 / lines);
            bench::Row("name-loops", "press up to " + std::to_string(lines) + " lines",
                       stepTotal / kStep, 100, note);
            perLine.push_back(stepTotal / kStep);
            stepTotal = 0;
            // One more press, timed until the list has laid out all its lines again (the last
            // one has its place, as the scroll bar and a click far down need).
            bench::Row("name-loops", "  and until all " + std::to_string(lines + 5) + " laid out",
                       bench::TimeMs([] {
                           Frm_Main->Btn_For->Click();
                           while (!LastLineLaidOut())
                               QApplication::processEvents();
                       }),
                       100);
        }
    }
    const double growth = perLine.back() / perLine.front();
    char note[64];
    std::snprintf(note, sizeof note, "last fifth / first fifth: %.2f", growth);
    bench::Row("name-loops", "slowest of 20,000 presses", worst, 100, note);
    if (growth > 2) {
        std::printf("name-loops: the time per line grows with the list (%.2f)\n", growth);
        ++bench::Failures();
    }
    const std::string cleared = "clear " + std::to_string(Frm_Main->Lst_Name->Count()) + " lines";
    const double clear = bench::TimeMs([] { Frm_Main->Btn_Clear->Click(); });
    bench::Row("name-loops", cleared + " (Btn_Clear)", clear, 100);
    return bench::Result();
}

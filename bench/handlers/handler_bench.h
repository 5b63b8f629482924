// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// What the handler benchmarks share: the lesson's real windows on the offscreen platform (or the
// display, when one is set), a press of a real button timed until the window has shown what the
// handler did, and one row of the handler table per measurement.
#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/lesson_bench.h"
#include "ui/buttons/button.h"
#include "ui/core/forms.h"
#include "ui/edits/edit.h"
#include "ui/labels/label.h"

namespace bench {

// Runs the action, lets every event it left (texts and lines waiting to be shown, repaints) run,
// and paints the main window; returns the milliseconds all of it took.
template <class F> double TimeMs(F action)
{
    const auto t0 = std::chrono::steady_clock::now();
    action();
    QApplication::processEvents();
    if (TForm* main = Application->MainForm())
        main->Widget()->repaint();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

inline double PressMs(TButton* b)
{
    return TimeMs([b] { b->Click(); });
}

// The median of several presses.
template <class F> double MedianMs(int times, F action)
{
    std::vector<double> v;
    for (int i = 0; i < times; ++i)
        v.push_back(TimeMs(action));
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

inline int& Failures()
{
    static int n = 0;
    return n;
}

// One row of the handler table; budget 0 means the handler pauses on purpose (reported only).
inline void Row(const char* program, const std::string& handler, double ms, double budgetMs,
                const std::string& note = "")
{
    const bool ok = budgetMs <= 0 || ms <= budgetMs;
    if (!ok)
        ++Failures();
    char budget[32];
    if (budgetMs > 0)
        std::snprintf(budget, sizeof budget, "%.0f", budgetMs);
    else
        std::snprintf(budget, sizeof budget, "-");
    std::printf("%-16s %-36s %10.2f %7s %4s  %s\n", program, handler.c_str(), ms, budget,
                ok ? "ok" : "OVER", note.c_str());
    std::fflush(stdout);
}

inline int Result()
{
    return Failures() == 0 ? 0 : 1;
}

} // namespace bench

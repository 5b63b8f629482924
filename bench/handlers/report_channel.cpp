// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// math-functions' buttons with the handler report channel closed and open. The open channel has a
// reader, as the course window is. A press is timed as the handler table times it: through the
// real button until its events have run and the window has painted. The handler's run alone,
// without the paint, is shown beside it: there the one send of a report is a visible share.
#include <algorithm>
#include <atomic>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "handler_bench.h"
#include "main.h"
#include "ui/core/handler_report.h"

namespace {
// One block of presses over the buttons; the milliseconds per press. painted: each press until
// the window has shown it, else the handler's run alone.
double Block(const std::vector<TButton*>& buttons, int rounds, bool painted)
{
    double total = 0;
    for (int r = 0; r < rounds; ++r)
        for (TButton* b : buttons) {
            if (painted) {
                total += bench::PressMs(b);
                continue;
            }
            const auto t0 = std::chrono::steady_clock::now();
            b->Click();
            total +=
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                    .count();
        }
    return total / (rounds * static_cast<double>(buttons.size()));
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Medians {
    double closed, open;
};

// Closed and open in alternating blocks, so that the machine's drift touches both alike.
Medians Compare(const std::vector<TButton*>& buttons, int channel, bool painted, int blocks,
                int rounds)
{
    std::vector<double> closed, open;
    for (int i = 0; i < blocks; ++i) {
        SetReportChannel(-1);
        closed.push_back(Block(buttons, rounds, painted));
        SetReportChannel(channel);
        open.push_back(Block(buttons, rounds, painted));
    }
    SetReportChannel(-1);
    return {Median(closed), Median(open)};
}
} // namespace

int main(int argc, char** argv)
{
    bench::Lesson lesson(argc, argv);
    TFrm_Main* f = Frm_Main;
    f->Edt_X->SetText(Text("7"));
    f->Edt_Y->SetText(Text("3"));
    const std::vector<TButton*> buttons = {f->Btn_Inc, f->Btn_Succ, f->Btn_Round, f->Btn_Trunc,
                                           f->Btn_Sqr, f->Btn_Sqrt, f->Btn_Sin,   f->Btn_Exp,
                                           f->Btn_I2S, f->Btn_F2S,  f->Btn_Abs,   f->Btn_Frac};
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0)
        return 1;
    std::thread reader([&] {
        char buffer[4096];
        while (recv(ends[1], buffer, sizeof buffer, 0) > 0) {
        }
    });

    Block(buttons, 20, true);
    const Medians painted = Compare(buttons, ends[0], true, 41, 5);
    const Medians alone = Compare(buttons, ends[0], false, 21, 50);
    shutdown(ends[0], SHUT_RDWR);
    reader.join();
    close(ends[0]);
    close(ends[1]);

    const double ratio = painted.open / painted.closed;
    char note[160];
    std::snprintf(note, sizeof note,
                  "closed %.3f ms: ratio %.3f (at most 1.02); the handler alone %.4f -> %.4f ms",
                  painted.closed, ratio, alone.closed, alone.open);
    bench::Row("math-functions", "12 buttons, report channel open", painted.open, 0, note);
    if (ratio > 1.02) {
        std::printf("report channel: a press takes %.1f%% longer with the channel open\n",
                    (ratio - 1) * 100);
        return 1;
    }
    return bench::Result();
}

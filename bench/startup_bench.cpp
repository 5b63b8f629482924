// Start-up of a lesson program against the minimal Qt Widgets window, in one run on one private
// X server: each is started until its window is shown, then closed as the close box does.
// Prints the median times, the peak memory of each, and the ratios.
//
// startup_bench [ROUNDS]
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

#include "xsession.h"

namespace {
struct Sample {
    double shownMs, endedMs;
    long peakKiB;
};

Sample StartAndClose(Display* d, const std::string& display, const std::string& path,
                     const std::string& caption)
{
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = Spawn({path}, display);
    Window w = 0;
    if (!WaitFor([&] { return (w = FindWindow(d, caption)) != 0; }, 15000))
        Fail("no window \"" + caption + "\" from " + path);
    const auto t1 = std::chrono::steady_clock::now();
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = long(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &e);
    XFlush(d);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto t2 = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Fail(path + " did not end cleanly");
    auto ms = [](auto a, auto b) {
        return std::chrono::duration<double, std::milli>(b - a).count();
    };
    return {ms(t0, t1), ms(t0, t2), usage.ru_maxrss};
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    pid_t xvfb = 0;
    int code = 0;
    try {
        const std::string display = StartXvfb(xvfb);
        Display* d = XOpenDisplay(display.c_str());
        if (!d)
            Fail("cannot open " + display);
        struct Program {
            const char* label;
            std::string path, caption;
            std::vector<double> shown, ended;
            long peak = 0;
        } programs[] = {{"print-name", LESSON_PROGRAM, "مثال 1", {}, {}},
                        {"minimal Qt window", MINIMAL_PROGRAM, "minimal", {}, {}}};
        for (Program& p : programs) // one start each to warm the caches
            StartAndClose(d, display, p.path, p.caption);
        for (int i = 0; i < rounds; ++i)
            for (Program& p : programs) {
                const Sample s = StartAndClose(d, display, p.path, p.caption);
                p.shown.push_back(s.shownMs);
                p.ended.push_back(s.endedMs);
                p.peak = std::max(p.peak, s.peakKiB);
            }
        std::printf("%-20s %12s %12s %12s\n", "program", "shown (ms)", "closed (ms)", "peak (KiB)");
        for (const Program& p : programs)
            std::printf("%-20s %12.1f %12.1f %12ld\n", p.label, Median(p.shown), Median(p.ended),
                        p.peak);
        const Program &lesson = programs[0], &minimal = programs[1];
        std::printf("ratio                %12.3f %12.3f %12.3f\n",
                    Median(lesson.shown) / Median(minimal.shown),
                    Median(lesson.ended) / Median(minimal.ended),
                    double(lesson.peak) / double(minimal.peak));
        std::printf(
            "goal: time ratio at most 1.15, peak memory within 10%% of the minimal program\n");
        XCloseDisplay(d);
    } catch (int) {
        code = 1;
    }
    if (xvfb > 0) {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    }
    return code;
}

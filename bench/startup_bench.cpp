// Start-up of every lesson program against the minimal Qt Widgets window, in one run on one
// private X server. Each start is timed from the fork to the X server's MapNotify of the
// program's first top-level window (no polling: the bench listens on the root window), and the
// peak memory is the process's VmHWM at that moment. A program and the minimal window (given
// the program's caption) are started in turn, many times; the table shows the medians and the
// ratios.
//
// startup_bench [ROUNDS] [PROGRAM...]
#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <tuple>
#include <vector>

#include "xsession.h"

namespace {
using Clock = std::chrono::steady_clock;

struct Sample {
    double shownMs;
    long peakKiB;
};

long PeakKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

pid_t PidOf(Display* d, Window w)
{
    const auto v = Property(d, w, "_NET_WM_PID", XA_CARDINAL);
    return v.empty() ? 0 : pid_t(v[0]);
}

// Waits for the X server's report that a top-level window of pid was mapped.
bool WaitForMap(Display* d, pid_t pid, int ms)
{
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == MapNotify && !e.xmap.override_redirect && PidOf(d, e.xmap.window) == pid)
                return true;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd p{ConnectionNumber(d), POLLIN, 0};
        poll(&p, 1, int(left));
    }
}

Sample Start(Display* d, const std::string& display, const std::vector<std::string>& argv)
{
    XSync(d, True); // events of earlier starts are dropped
    const auto t0 = Clock::now();
    const pid_t pid = Spawn(argv, display);
    const bool mapped = WaitForMap(d, pid, 15000);
    const auto t1 = Clock::now();
    const long peak = mapped ? PeakKiB(pid) : 0;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    if (!mapped)
        Fail("no window from " + argv[0]);
    return {std::chrono::duration<double, std::milli>(t1 - t0).count(), peak};
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Program {
    std::string name, path, caption;
};

// every program of the build, with the caption of its main window
std::vector<Program> Programs()
{
    std::vector<Program> out = {
#include "startup_programs.inc"
    };
    std::sort(out.begin(), out.end(), [](auto& x, auto& y) { return x.name < y.name; });
    return out;
}
} // namespace

int main(int argc, char** argv)
{
    int rounds = 31;
    std::vector<std::string> only;
    for (int i = 1; i < argc; ++i) {
        if (std::isdigit(static_cast<unsigned char>(argv[i][0])))
            rounds = std::max(1, std::atoi(argv[i]));
        else
            only.push_back(argv[i]);
    }
    // the programs' runtime folder, as a desktop session gives one
    char runtimeDir[] = "/tmp/startup-bench-XXXXXX";
    if (mkdtemp(runtimeDir)) {
        setenv("XDG_RUNTIME_DIR", runtimeDir, 1);
        setenv("XDG_DATA_HOME", runtimeDir, 1); // the starters' working folders
    }
    pid_t xvfb = 0;
    int code = 0;
    try {
        const std::string display = StartXvfb(xvfb);
        Display* d = XOpenDisplay(display.c_str());
        if (!d)
            Fail("cannot open " + display);
        XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
        std::printf(
            "start-up from the fork to the mapped window: medians of %d alternating starts\n",
            rounds);
        std::printf("%-18s %9s %9s %7s %10s %10s %7s\n", "program", "ms", "minimal", "ratio",
                    "peak KiB", "minimal", "ratio");
        double worstTime = 0, worstPeak = 0;
        for (const Program& p : Programs()) {
            if (!only.empty() && std::find(only.begin(), only.end(), p.name) == only.end())
                continue;
            const std::vector<std::string> lesson{p.path}, minimal{MINIMAL_PROGRAM, p.caption};
            Start(d, display, lesson); // warms the caches
            Start(d, display, minimal);
            std::vector<double> lt, mt, lp, mp;
            for (int i = 0; i < rounds; ++i) {
                const bool lessonFirst = i % 2 == 0;
                const Sample a = Start(d, display, lessonFirst ? lesson : minimal);
                const Sample b = Start(d, display, lessonFirst ? minimal : lesson);
                const Sample& l = lessonFirst ? a : b;
                const Sample& m = lessonFirst ? b : a;
                lt.push_back(l.shownMs);
                mt.push_back(m.shownMs);
                lp.push_back(double(l.peakKiB));
                mp.push_back(double(m.peakKiB));
            }
            const double tr = Median(lt) / Median(mt), pr = Median(lp) / Median(mp);
            worstTime = std::max(worstTime, tr);
            worstPeak = std::max(worstPeak, pr);
            std::printf("%-18s %9.1f %9.1f %7.3f %10.0f %10.0f %7.3f\n", p.name.c_str(), Median(lt),
                        Median(mt), tr, Median(lp), Median(mp), pr);
            std::fflush(stdout);
        }
        constexpr double goal = 1.05;
        std::printf("worst: start-up %.3f, peak memory %.3f (goal: both at most %.2f)\n", worstTime,
                    worstPeak, goal);
        if (worstTime > goal || worstPeak > goal) {
            std::printf("start-up: the goal is missed\n");
            code = 1;
        }
        // The course window against the minimal window, and a lesson started through its starter
        // (as the course window and the menu start it) against the program itself.
        if (only.empty() || std::find(only.begin(), only.end(), "lesson-suite") != only.end()) {
            const std::vector<std::string> course{COURSE_WINDOW},
                minimal{MINIMAL_PROGRAM, "Visual programming lessons"};
            const std::vector<std::string> starter{STARTER}, direct{DIRECT};
            for (const auto& [what, a, b, goal] :
                 {std::tuple{"course window", course, minimal, 1.5},
                  std::tuple{"add-numbers started", starter, direct, 1.05}}) {
                Start(d, display, a);
                Start(d, display, b);
                std::vector<double> at, bt;
                for (int i = 0; i < rounds; ++i) {
                    const bool aFirst = i % 2 == 0;
                    const Sample x = Start(d, display, aFirst ? a : b);
                    const Sample y = Start(d, display, aFirst ? b : a);
                    at.push_back(aFirst ? x.shownMs : y.shownMs);
                    bt.push_back(aFirst ? y.shownMs : x.shownMs);
                }
                const double ratio = Median(at) / Median(bt);
                std::printf("%-22s %7.1f ms against %7.1f ms: %.3f (goal: at most %.2f)\n", what,
                            Median(at), Median(bt), ratio, goal);
                if (ratio > goal) {
                    std::printf("%s: the goal is missed\n", what);
                    code = 1;
                }
                std::fflush(stdout);
            }
        }
        XCloseDisplay(d);
    } catch (int) {
        code = 1;
    }
    if (xvfb > 0) {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    }
    std::filesystem::remove_all(runtimeDir);
    return code;
}

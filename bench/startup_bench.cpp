// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// Start-up of every lesson program against its replica (the same windows written straight in Qt
// Widgets, build/bench/replicas/NAME), in one run on one private X server. Each start is timed
// from the fork to the X server's MapNotify of the program's first top-level window (no polling:
// the bench listens on the root window); at that moment the process is stopped and its CPU time
// (all its threads, from the scheduler's own count) and its peak memory (VmHWM) are read. A
// program and its replica are started in turn, many times; the table shows the medians of the
// per-round ratios, with the 95% confidence interval of the CPU ratio's median; a program whose
// interval still holds the goal after ROUNDS rounds is started ROUNDS rounds more, up to four
// times, until it is clear of the goal on either side. The minimal Qt window and a bare Xlib
// window follow as floors, for scale. It exits non-zero when a program costs more than GOAL
// times its replica in CPU time to the map or in peak memory.
//
// startup_bench [ROUNDS] [PROGRAM...]   (101 rounds unless told)
#include <algorithm>
#include <cctype>
#include <cmath>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sched.h>
#include <string>
#include <sys/wait.h>
#include <tuple>
#include <vector>

#include "xsession.h"

namespace {
using Clock = std::chrono::steady_clock;

struct Sample {
    double shownMs, cpuMs;
    long peakKiB;
};

constexpr double kGoal = 1.03;

// CPU time of every thread of the process so far, from /proc/PID/task/*/schedstat (ns).
double CpuMs(pid_t pid)
{
    double ns = 0;
    std::error_code ec;
    for (const auto& task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        std::ifstream stat(task.path() / "schedstat");
        double run = 0;
        if (stat >> run)
            ns += run;
    }
    return ns / 1e6;
}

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

// Keeps the bench, its X server and every program it starts on two CPUs, the last two it may
// run on: each start then meets the same caches and the same clock as the start it is set
// against. Started wherever the scheduler puts it, one start's CPU time moved twice as much on
// the shared machine (the interval of a 202-round median 0.036 wide, against 0.021 pinned).
std::vector<int> PinToTwoCpus()
{
    cpu_set_t allowed;
    std::vector<int> cpus;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return cpus;
    for (int c = CPU_SETSIZE - 1; c >= 0 && cpus.size() < 2; --c)
        if (CPU_ISSET(c, &allowed))
            cpus.insert(cpus.begin(), c);
    cpu_set_t pinned;
    CPU_ZERO(&pinned);
    for (int c : cpus)
        CPU_SET(c, &pinned);
    if (cpus.empty() || sched_setaffinity(0, sizeof pinned, &pinned) != 0)
        cpus.clear();
    return cpus;
}

// Waits for the X server's report that a top-level window of pid was mapped, and stops pid at
// once: what it does after the map (raising and focusing its window, painting it) is not
// counted. Only the started program maps windows on this server; the window's owner is checked
// while the program is stopped.
bool StopAtMap(Display* d, pid_t pid, int ms)
{
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type != MapNotify || e.xmap.override_redirect)
                continue;
            kill(pid, SIGSTOP);
            if (PidOf(d, e.xmap.window) == pid)
                return true;
            kill(pid, SIGCONT);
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
    const bool mapped = StopAtMap(d, pid, 15000);
    const auto t1 = Clock::now();
    const double cpu = mapped ? CpuMs(pid) : 0;
    const long peak = mapped ? PeakKiB(pid) : 0;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    if (!mapped)
        Fail("no window from " + argv[0]);
    return {std::chrono::duration<double, std::milli>(t1 - t0).count(), cpu, peak};
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Program {
    std::string name, path, caption;
};

// The rounds of one program against another: each figure of each side, and their ratios.
struct Rounds {
    std::vector<double> ms, cpu, kib, msR, cpuR, kibR, oms, ocpu, okib;
    size_t size() const { return cpuR.size(); }
};

// Medians of a series of rounds: each figure of one side, and the per-round ratios to the other.
struct Medians {
    double ms, cpu, kib, msRatio, cpuRatio, kibRatio, otherMs, otherCpu, otherKib;
};

Medians MediansOf(const Rounds& r)
{
    return {Median(r.ms),   Median(r.cpu), Median(r.kib),  Median(r.msR), Median(r.cpuR),
            Median(r.kibR), Median(r.oms), Median(r.ocpu), Median(r.okib)};
}

// The 95% confidence interval of the median of v, from the order statistics alone (it assumes
// nothing of the distribution): the k-th smallest and the k-th largest, k = (n - 1.96 sqrt n)/2.
std::pair<double, double> MedianInterval(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const double n = double(v.size());
    const auto k = size_t(std::max(0.0, std::floor((n - 1.96 * std::sqrt(n)) / 2)));
    return {v[k], v[v.size() - 1 - k]};
}

// Adds `rounds` rounds of `one` against `other`, started in turn, the first of each round
// alternating, to r.
void Alternate(Display* d, const std::string& display, const std::vector<std::string>& one,
               const std::vector<std::string>& other, int rounds, Rounds& r)
{
    if (r.size() == 0) {
        Start(d, display, one); // warms the caches
        Start(d, display, other);
    }
    const size_t before = r.size();
    for (int i = 0; i < rounds; ++i) {
        const bool oneFirst = (before + size_t(i)) % 2 == 0;
        const Sample a = Start(d, display, oneFirst ? one : other);
        const Sample b = Start(d, display, oneFirst ? other : one);
        const Sample& x = oneFirst ? a : b;
        const Sample& y = oneFirst ? b : a;
        r.ms.push_back(x.shownMs);
        r.cpu.push_back(x.cpuMs);
        r.kib.push_back(double(x.peakKiB));
        r.msR.push_back(x.shownMs / y.shownMs);
        r.cpuR.push_back(x.cpuMs / y.cpuMs);
        r.kibR.push_back(double(x.peakKiB) / double(y.peakKiB));
        r.oms.push_back(y.shownMs);
        r.ocpu.push_back(y.cpuMs);
        r.okib.push_back(double(y.peakKiB));
    }
}

Medians Alternate(Display* d, const std::string& display, const std::vector<std::string>& one,
                  const std::vector<std::string>& other, int rounds)
{
    Rounds r;
    Alternate(d, display, one, other, rounds, r);
    return MediansOf(r);
}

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
    int rounds = 101;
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
    const std::vector<int> cpus = PinToTwoCpus();
    pid_t xvfb = 0;
    int code = 0;
    try {
        const std::string display = StartXvfb(xvfb);
        Display* d = XOpenDisplay(display.c_str());
        if (!d)
            Fail("cannot open " + display);
        XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
        std::printf("start-up from the fork to the mapped window, against the same windows "
                    "written straight in Qt:\nmedians of %d alternating starts, and of the "
                    "per-round ratios program/replica (more rounds where the CPU ratio's 95%% "
                    "interval holds the goal)\n",
                    rounds);
        std::string where;
        for (int c : cpus)
            where += (where.empty() ? "on CPU " : " and ") + std::to_string(c);
        if (!where.empty())
            std::printf("%s\n", where.c_str());
        std::printf("%-18s %8s %8s %8s %8s %11s %10s %8s %7s\n", "program", "ms", "ratio",
                    "CPU ms", "ratio", "95% of it", "peak KiB", "ratio", "rounds");
        double worstCpu = 0, worstPeak = 0;
        std::string missed;
        for (const Program& p : Programs()) {
            if (!only.empty() && std::find(only.begin(), only.end(), p.name) == only.end())
                continue;
            const std::vector<std::string> lesson{p.path}, replica{REPLICAS "/" + p.name};
            // On a shared machine a single start's CPU time moves by a tenth or more. Where the
            // interval of the CPU ratio's median still holds the goal, the program is started
            // again, as many rounds more, up to four times the rounds: the rounds stop once the
            // figures are clear of the goal on either side, whichever side that is.
            Rounds r;
            Alternate(d, display, lesson, replica, rounds, r);
            auto interval = MedianInterval(r.cpuR);
            for (int more = 1; more < 4 && interval.first <= kGoal && interval.second > kGoal;
                 ++more) {
                Alternate(d, display, lesson, replica, rounds, r);
                interval = MedianInterval(r.cpuR);
            }
            const Medians m = MediansOf(r);
            const auto [low, high] = interval;
            worstCpu = std::max(worstCpu, m.cpuRatio);
            worstPeak = std::max(worstPeak, m.kibRatio);
            if (m.cpuRatio > kGoal || m.kibRatio > kGoal)
                missed += " " + p.name;
            std::printf("%-18s %8.1f %8.3f %8.1f %8.3f %5.3f-%5.3f %10.0f %8.3f %7zu\n",
                        p.name.c_str(), m.ms, m.msRatio, m.cpu, m.cpuRatio, low, high, m.kib,
                        m.kibRatio, r.size());
            std::fflush(stdout);
        }
        // The floors: Qt's minimal window (an edit box and a button) and a bare Xlib window.
        const std::vector<std::string> minimal{MINIMAL_PROGRAM, "minimal"}, xlib{XLIB_PROGRAM};
        const Medians f = Alternate(d, display, minimal, xlib, rounds);
        std::printf("%-18s %8.1f %8s %8.1f %8s %10.0f\n", "floor: minimal Qt", f.ms, "", f.cpu, "",
                    f.kib);
        std::printf("%-18s %8.1f %8s %8.1f %8s %10.0f\n", "floor: bare Xlib", f.otherMs, "",
                    f.otherCpu, "", f.otherKib);
        std::printf("worst: CPU to the map %.3f, peak memory %.3f of the replica (goal: both at "
                    "most %.2f)\n",
                    worstCpu, worstPeak, kGoal);
        if (!missed.empty()) {
            std::printf("over the goal:%s\n", missed.c_str());
            code = 1;
        }
        // The course window against the minimal window, and a lesson started through its starter
        // (as the course window and the menu start it) against the program itself: elapsed time
        // to the map.
        if (only.empty() || std::find(only.begin(), only.end(), "lesson-suite") != only.end()) {
            const std::vector<std::string> course{COURSE_WINDOW},
                minimalCourse{MINIMAL_PROGRAM, "Visual programming lessons"};
            const std::vector<std::string> starter{STARTER}, direct{DIRECT};
            for (const auto& [what, a, b, goal] :
                 {std::tuple{"course window", course, minimalCourse, 1.5},
                  std::tuple{"add-numbers started", starter, direct, 1.05}}) {
                const Medians r = Alternate(d, display, a, b, rounds);
                std::printf("%-22s %7.1f ms against %7.1f ms: %.3f (goal: at most %.2f)\n", what,
                            r.ms, r.otherMs, r.msRatio, goal);
                if (r.msRatio > goal) {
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

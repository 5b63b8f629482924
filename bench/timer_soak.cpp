// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// The two timer programs left running: animation (a picture every 200 ms) and colour-fade (a new
// window colour every second), started side by side, each on a private Xvfb with openbox and their
// timers switched on with a real click. Every 30 seconds the resident memory of each process is
// read from /proc, and the window must show something new within a tick and a half, so a timer
// that died shows as well as memory that grows. At the end both windows are closed with their close
// box.
//
// timer_soak [SECONDS]   (600 if not given)
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

// After Qt: Xlib defines names that Qt's headers use.
#include "xsession.h"
#include <X11/extensions/XTest.h>

namespace {
struct Watched {
    const char* name;
    const char* caption;
    int clickX, clickY; // the button that starts the timer, in client coordinates
    pid_t xvfb = 0, wm = 0, pid = 0;
    Display* d = nullptr;
    Window window = 0;
    long startKb = 0, peakKb = 0, lastKb = 0;
    int changes = 0, samples = 0;
};

long ResidentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

std::vector<unsigned char> Picture(Display* d, Window w)
{
    XWindowAttributes a;
    XGetWindowAttributes(d, w, &a);
    XImage* img = XGetImage(d, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (!img)
        return {};
    std::vector<unsigned char> bytes(img->data, img->data + img->bytes_per_line * img->height);
    XDestroyImage(img);
    return bytes;
}

void ClickAt(Display* d, Window w, int x, int y)
{
    int sx, sy;
    Window child;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), x, y, &sx, &sy, &child);
    XTestFakeMotionEvent(d, -1, sx, sy, 0);
    XTestFakeButtonEvent(d, 1, True, 0);
    XTestFakeButtonEvent(d, 1, False, 0);
    XFlush(d);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

// Three solid pictures of their own colours for animation's Pics/ folder.
void WritePictures(const QString& folder)
{
    QDir(folder).mkpath("Pics");
    const QColor colours[] = {QColor(200, 40, 40), QColor(40, 160, 60), QColor(40, 60, 200)};
    for (int n = 1; n <= 3; ++n) {
        QImage image(320, 160, QImage::Format_RGB32);
        image.fill(colours[n - 1]);
        if (!image.save(folder + QString("/Pics/img0%1.jpg").arg(n), "JPEG", 90))
            Fail("cannot write the pictures");
    }
}

int Run(int seconds)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        Fail("no scratch folder");
    WritePictures(folder.path());
    if (chdir(folder.path().toLocal8Bit().constData()) != 0)
        Fail("cannot enter the scratch folder");

    // Each on an X server of its own, so that neither window covers the other.
    Watched programs[] = {{"animation", "مثال 15", 184 + 48, 224 + 20},
                          {"colour-fade", "مثال 16", 136 + 52, 64 + 32}};
    for (Watched& p : programs) {
        std::string display;
        p.d = StartDesktop(p.xvfb, p.wm, display);
        p.pid = Spawn({std::string(LESSON_BIN) + "/" + p.name}, display);
        if (!WaitFor([&] { return (p.window = FindWindow(p.d, p.caption)) != 0; }, 15000))
            Fail(std::string(p.name) + ": no window");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    for (Watched& p : programs)
        ClickAt(p.d, p.window, p.clickX, p.clickY);
    // The first sample is taken once the timers have run a little, so that start-up is over.
    std::this_thread::sleep_for(std::chrono::seconds(5));
    const auto start = std::chrono::steady_clock::now();
    std::printf("%8s %16s %16s\n", "seconds", "animation kB", "colour-fade kB");
    for (int t = 0;; t += 30) {
        for (Watched& p : programs) {
            const long kb = ResidentKb(p.pid);
            if (kb < 0)
                Fail(std::string(p.name) + " ended during the run");
            if (p.samples++ == 0)
                p.startKb = kb;
            p.lastKb = kb;
            p.peakKb = std::max(p.peakKb, kb);
            // alive: the picture changes within a little more than one tick of its timer
            const std::vector<unsigned char> first = Picture(p.d, p.window);
            if (WaitFor([&] { return Picture(p.d, p.window) != first; }, 1500))
                ++p.changes;
        }
        std::printf("%8d %16ld %16ld\n", t, programs[0].lastKb, programs[1].lastKb);
        std::fflush(stdout);
        if (t >= seconds)
            break;
        std::this_thread::sleep_until(start + std::chrono::seconds(t + 30));
    }

    int code = 0;
    for (Watched& p : programs) {
        int status = 0;
        if (!CloseAndWaitForEnd(p.d, p.window, p.pid, status)) {
            kill(p.pid, SIGKILL);
            waitpid(p.pid, &status, 0);
            std::printf("%s did not end when its window was closed\n", p.name);
            code = 1;
        } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::printf("%s ended with status %d\n", p.name, status);
            code = 1;
        }
        std::printf("%-12s start %ld kB, end %ld kB, peak %ld kB; its timer was seen at work "
                    "at %d of %d samples\n",
                    p.name, p.startKb, p.lastKb, p.peakKb, p.changes, p.samples);
        if (p.changes < p.samples) {
            std::printf("%s: its timer stopped showing anything new\n", p.name);
            code = 1;
        }
    }
    for (Watched& p : programs) {
        XCloseDisplay(p.d);
        kill(p.wm, SIGTERM);
        kill(p.xvfb, SIGTERM);
        waitpid(p.wm, nullptr, 0);
        waitpid(p.xvfb, nullptr, 0);
    }
    return code;
}
} // namespace

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 600;
    try {
        return Run(seconds);
    } catch (int) {
        return 1;
    }
}

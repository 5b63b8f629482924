// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// Starts one lesson program on its own 1280x1024 Xvfb with openbox, in the environment the test
// gives it (large fonts: QT_FONT_DPI=144), and checks that its first window, frame and all, lies
// inside the screen; then closes it with the close box.
//
// fit_check PROGRAM CAPTION
#include <csignal>
#include <cstdio>
#include <sys/wait.h>

#include "xsession.h"

namespace {
int Run(const std::string& path, const std::string& caption)
{
    pid_t xvfb = 0, wm = 0, program = 0;
    struct Stop {
        pid_t& pid;
        ~Stop()
        {
            if (pid > 0) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
            }
        }
    } stopXvfb{xvfb}, stopWm{wm}, stopProgram{program};

    std::string display;
    Display* d = StartDesktop(xvfb, wm, display);
    program = Spawn({path}, display);
    Window window = 0;
    if (!WaitFor([&] { return (window = FindWindow(d, caption)) != 0; }, 15000))
        Fail("no window with the caption \"" + caption + "\" appeared");

    const int screenWidth = DisplayWidth(d, DefaultScreen(d));
    const int screenHeight = DisplayHeight(d, DefaultScreen(d));
    int left = 0, top = 0, right = 0, bottom = 0;
    auto inside = [&] {
        XWindowAttributes a;
        if (!XGetWindowAttributes(d, window, &a))
            return false;
        int x = 0, y = 0;
        Window child;
        XTranslateCoordinates(d, window, DefaultRootWindow(d), 0, 0, &x, &y, &child);
        const auto f = Property(d, window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
        if (f.size() != 4 || f[2] == 0)
            return false; // not framed yet
        left = x - int(f[0]), top = y - int(f[2]);
        right = x + a.width + int(f[1]), bottom = y + a.height + int(f[3]);
        return left >= 0 && top >= 0 && right <= screenWidth && bottom <= screenHeight;
    };
    // The window may be moved inside a moment after it first appears: give it a second, then
    // it must stay inside.
    const bool fits = WaitFor(inside, 3000);
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    if (!fits || !inside()) {
        char buf[200];
        std::snprintf(buf, sizeof buf, "the window's frame spans %d,%d to %d,%d on a %dx%d screen",
                      left, top, right, bottom, screenWidth, screenHeight);
        Fail(buf);
    }

    int status = 0;
    if (!CloseAndWaitForEnd(d, window, program, status))
        Fail("the program did not end when its window was closed");
    program = 0;
    XCloseDisplay(d);
    std::printf("fit: %s lies inside the screen at %d,%d to %d,%d\n", path.c_str(), left, top,
                right, bottom);
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: fit_check PROGRAM CAPTION\n");
        return 2;
    }
    try {
        return Run(argv[1], argv[2]);
    } catch (int) {
        return 1;
    }
}

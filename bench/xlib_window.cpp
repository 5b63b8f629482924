// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// The floor of start-up: one bare Xlib window of the programs' usual size, with no toolkit at
// all. It names its process as a desktop program does, so that the bench knows its window.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

int main()
{
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return 1;
    const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 192, 107, 696, 480, 0, 0,
                                         WhitePixel(d, DefaultScreen(d)));
    const unsigned long pid = static_cast<unsigned long>(getpid());
    XChangeProperty(d, w, XInternAtom(d, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
    XStoreName(d, w, "xlib");
    XSelectInput(d, w, ExposureMask);
    XMapWindow(d, w);
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
    }
}

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// Starts one lesson program as a real process on its own Xvfb with openbox, checks that its main
// window appears with its caption at its place and size, plays a few mouse clicks and key presses,
// checks that the window then shows something else, and closes it with the close box: the program
// must end with exit code 0.
//
// e2e_driver PROGRAM CAPTION LEFT TOP WIDTH HEIGHT [client] -- ACTION...
//   sizes are the outer size (frame included), or the client size when "client" follows them
//   actions: click NAME (the control whose accessible description, its instance name, is NAME,
//            found through the accessibility bus as a screen reader finds it), clickat X Y
//            (client coordinates, for the window's free surface), selectall, type TEXT (ASCII),
//            key KEYSYM (one key by its X name, "Return"), snap, changed, box TITLE (a message
//            box opens and is answered with Return; the time since the last key is written to
//            stderr),
//            shot FILE.ppm, wait MS, move DX DY (the user drags the caption bar), resize DX DY
//            (the user drags the frame's bottom right corner), at LEFT TOP WIDTH HEIGHT (the
//            frame stands there with that outer size), colour X Y RRGGBB (the client's pixel),
//            shotof TITLE FILE.ppm (another window of the program, found by its caption), window
//            TITLE (a window, such as a dialog, with that caption has opened)
//   LEFT TOP WIDTH HEIGHT may each be "-": the window may stand anywhere, at any size
#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sys/wait.h>
#include <thread>
#include <utility>

// After Qt: Xlib defines names that Qt's headers use.
#include "atspi.h"
#include <X11/extensions/XTest.h>

namespace {
struct Geometry {
    int x, y, width, height;      // client area on the screen
    int left, right, top, bottom; // the frame around it
};

Geometry Measure(Display* d, Window w)
{
    XWindowAttributes a;
    XGetWindowAttributes(d, w, &a);
    int x = 0, y = 0;
    Window child;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &x, &y, &child);
    const auto f = Property(d, w, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    Geometry g{x, y, a.width, a.height, 0, 0, 0, 0};
    if (f.size() == 4)
        g.left = int(f[0]), g.right = int(f[1]), g.top = int(f[2]), g.bottom = int(f[3]);
    return g;
}

std::vector<unsigned char> Snapshot(Display* d, Window w)
{
    XWindowAttributes a;
    XGetWindowAttributes(d, w, &a);
    XImage* img = XGetImage(d, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (!img)
        Fail("cannot read the window's picture");
    std::vector<unsigned char> bytes(img->data, img->data + img->bytes_per_line * img->height);
    XDestroyImage(img);
    return bytes;
}

// Writes the window with its frame as a binary PPM picture, for a person to look at.
void Shot(Display* d, Window w, const std::string& path)
{
    const Geometry g = Measure(d, w);
    const int x = g.x - g.left, y = g.y - g.top;
    const int width = g.width + g.left + g.right, height = g.height + g.top + g.bottom;
    XImage* img = XGetImage(d, DefaultRootWindow(d), x, y, unsigned(width), unsigned(height),
                            AllPlanes, ZPixmap);
    if (!img)
        Fail("cannot read the screen");
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        Fail("cannot write " + path);
    std::fprintf(f, "P6\n%d %d\n255\n", width, height);
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col) {
            const unsigned long p = XGetPixel(img, col, row);
            const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16),
                                          static_cast<unsigned char>(p >> 8),
                                          static_cast<unsigned char>(p)};
            std::fwrite(rgb, 1, 3, f);
        }
    std::fclose(f);
    XDestroyImage(img);
}

void Click(Display* d, Window w, int x, int y)
{
    int sx, sy;
    Window child;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), x, y, &sx, &sy, &child);
    ClickOnScreen(d, sx, sy);
}

// Clicks the middle of the control named by its instance name, on the screen; returns the point.
std::pair<int, int> ClickNamed(Display* d, const Atspi& atspi, const Ref& frame,
                               const std::string& name)
{
    Ref control;
    if (!WaitFor([&] { return atspi.FindDescribed(frame, QString::fromStdString(name), control); },
                 5000))
        Fail("no control described as \"" + name + "\" in the window");
    const Extents e = atspi.OnScreen(control);
    if (e.width <= 0 || e.height <= 0)
        Fail("the control \"" + name + "\" has no place on the screen");
    ClickOnScreen(d, e.x + e.width / 2, e.y + e.height / 2);
    return {e.x + e.width / 2, e.y + e.height / 2};
}

// The user drags with the left button from one point of the screen to another, in steps.
void Drag(Display* d, int fromX, int fromY, int dx, int dy)
{
    XTestFakeMotionEvent(d, -1, fromX, fromY, 0);
    XTestFakeButtonEvent(d, 1, True, 0);
    XFlush(d);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    constexpr int kSteps = 8;
    for (int step = 1; step <= kSteps; ++step) {
        XTestFakeMotionEvent(d, -1, fromX + dx * step / kSteps, fromY + dy * step / kSteps, 0);
        XFlush(d);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    XTestFakeButtonEvent(d, 1, False, 0);
    XFlush(d);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
}

// The pixel of the window's client area at x,y, as RRGGBB.
unsigned long ClientPixel(Display* d, Window w, int x, int y)
{
    XImage* img = XGetImage(d, w, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!img)
        Fail("cannot read the window's pixel");
    const unsigned long p = XGetPixel(img, 0, 0) & 0xFFFFFF;
    XDestroyImage(img);
    return p;
}

int Run(int argc, char** argv, Processes& p)
{
    if (argc < 8)
        Fail("usage: e2e_driver PROGRAM CAPTION LEFT TOP WIDTH HEIGHT [client] -- ACTION...");
    const std::string path = argv[1], caption = argv[2];
    // "-" for a number that is not checked
    const auto number = [](const char* a) { return std::string(a) == "-" ? -1 : std::atoi(a); };
    const int left = number(argv[3]), top = number(argv[4]);
    const int width = number(argv[5]), height = number(argv[6]);
    int i = 7;
    const bool clientSize = std::string(argv[i]) == "client";
    if (clientSize)
        ++i;
    if (std::string(argv[i]) != "--")
        Fail("expected -- before the actions");
    ++i;

    std::string display;
    Display* d = StartDesktop(p.xvfb, p.wm, display);
    const Window root = DefaultRootWindow(d);
    const Atspi atspi(Connect(StartBuses(p, display), "accessibility"));

    p.program = Spawn({path}, display);
    pid_t& program = p.program;
    Window window = 0;
    if (!WaitFor([&] { return (window = FindWindow(d, caption)) != 0; }, 15000)) {
        int status = 0;
        const bool ended = waitpid(program, &status, WNOHANG) == program;
        std::string seen;
        for (unsigned long w : Property(d, root, "_NET_CLIENT_LIST", XA_WINDOW))
            seen += " \"" + Title(d, Window(w)) + "\"";
        Fail("no window with the caption \"" + caption + "\" appeared on " + display +
             (ended ? "; the program ended with status " + std::to_string(status) : "") +
             "; the window manager lists:" + seen);
    }

    // The frame is drawn at Left,Top and measures Width x Height (or the client does).
    Geometry g{};
    auto placed = [&] {
        g = Measure(d, window);
        const int x = g.x - g.left, y = g.y - g.top;
        const int w = clientSize ? g.width : g.width + g.left + g.right;
        const int h = clientSize ? g.height : g.height + g.top + g.bottom;
        const auto is = [](int got, int want) { return want < 0 || got == want; };
        return g.top > 0 && is(x, left) && is(y, top) && is(w, width) && is(h, height);
    };
    if (!WaitFor(placed, 5000)) {
        char buf[200];
        std::snprintf(buf, sizeof buf, "window at client %d,%d %dx%d with frame %d,%d,%d,%d", g.x,
                      g.y, g.width, g.height, g.left, g.right, g.top, g.bottom);
        Fail(buf);
    }
    // A first move or resize comes at once, as a user who grabs the window as it appears.
    if (i < argc && std::string(argv[i]) != "move" && std::string(argv[i]) != "resize")
        std::this_thread::sleep_for(std::chrono::milliseconds(300));

    std::vector<unsigned char> snap = Snapshot(d, window);
    auto keyed = std::chrono::steady_clock::now(); // the last key pressed, or the first action
    std::optional<std::pair<int, int>> clicked; // the point of the last click on a control
    for (; i < argc; ++i) {
        const std::string action = argv[i];
        if (action == "click" && i + 1 < argc) {
            Ref app, frame;
            if (!WaitFor(
                    [&] {
                        return atspi.FindApplication(QString::fromStdString(caption), app, frame);
                    },
                    10000))
                Fail("the window \"" + caption + "\" is not on the accessibility bus");
            clicked = ClickNamed(d, atspi, frame, argv[++i]);
        } else if (action == "clickat" && i + 2 < argc) {
            Click(d, window, std::atoi(argv[i + 1]), std::atoi(argv[i + 2]));
            i += 2;
        } else if (action == "type" && i + 1 < argc) {
            TypeText(d, argv[++i]);
        } else if (action == "key" && i + 1 < argc) {
            // One key by its X name ("Return", "Down"), pressed and released.
            if (!PressNamedKey(d, argv[++i]))
                Fail(std::string("no key named ") + argv[i]);
            keyed = std::chrono::steady_clock::now();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        } else if (action == "selectall") {
            SelectAll(d);
        } else if (action == "box" && i + 1 < argc) {
            // A message box titled TITLE opens; Return presses its OK button and it goes.
            const std::string title = argv[++i];
            Window box = 0;
            if (!WaitFor([&] { return (box = FindWindow(d, title)) != 0; }, 5000))
                Fail("no message box titled \"" + title + "\" opened");
            // How long the program took to answer the last key, for a person to read.
            std::fprintf(stderr, "e2e_driver: the box \"%s\" was open %lld ms after the last key "
                                 "(or the first action)\n",
                         title.c_str(),
                         static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                    std::chrono::steady_clock::now() - keyed)
                                                    .count()));
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            PressKey(d, XKeysymToKeycode(d, XK_Return));
            if (!WaitFor([&] { return FindWindow(d, title) == 0; }, 5000))
                Fail("the message box \"" + title + "\" stayed open");
            // The window under it takes input again once the program has left the box's own
            // loop: a click sooner, on a busy machine, is lost.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        } else if ((action == "move" || action == "resize") && i + 2 < argc) {
            const int dx = std::atoi(argv[i + 1]), dy = std::atoi(argv[i + 2]);
            i += 2;
            const Geometry now = Measure(d, window);
            if (action == "move") // the middle of the caption bar
                Drag(d, now.x + now.width / 2, now.y - now.top / 2, dx, dy);
            else // the grip at the right end of the frame's bottom edge
                Drag(d, now.x + now.width - 5, now.y + now.height + now.bottom / 2, dx, dy);
        } else if (action == "at" && i + 4 < argc) {
            const int want[4] = {std::atoi(argv[i + 1]), std::atoi(argv[i + 2]),
                                 std::atoi(argv[i + 3]), std::atoi(argv[i + 4])};
            i += 4;
            int got[4] = {};
            auto there = [&] {
                const Geometry now = Measure(d, window);
                got[0] = now.x - now.left, got[1] = now.y - now.top;
                got[2] = now.width + now.left + now.right,
                got[3] = now.height + now.top + now.bottom;
                return std::equal(got, got + 4, want);
            };
            if (!WaitFor(there, 3000)) {
                char buf[200];
                std::snprintf(buf, sizeof buf, "the frame stands at %d,%d %dx%d, not %d,%d %dx%d",
                              got[0], got[1], got[2], got[3], want[0], want[1], want[2], want[3]);
                Fail(buf);
            }
        } else if (action == "colour" && i + 3 < argc) {
            const int x = std::atoi(argv[i + 1]), y = std::atoi(argv[i + 2]);
            const unsigned long want = std::strtoul(argv[i + 3], nullptr, 16);
            i += 3;
            unsigned long got = 0;
            if (!WaitFor([&] { return (got = ClientPixel(d, window, x, y)) == want; }, 3000)) {
                char buf[120];
                std::snprintf(buf, sizeof buf, "the pixel at %d,%d is %06lx, not %06lx", x, y, got,
                              want);
                Fail(buf);
            }
        } else if (action == "shotof" && i + 2 < argc) {
            const std::string title = argv[i + 1];
            Window other = 0;
            if (!WaitFor([&] { return (other = FindWindow(d, title)) != 0; }, 5000))
                Fail("no window titled \"" + title + "\" opened");
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            Shot(d, other, argv[i + 2]);
            i += 2;
        } else if (action == "shot" && i + 1 < argc) {
            Shot(d, window, argv[++i]);
        } else if (action == "window" && i + 1 < argc) {
            // A window titled TITLE (a dialog) has opened and taken the keys. A click that no
            // window answers within 5 s is made once more: on a machine busy with many other
            // programs, a click just after a message box went was at times lost.
            const std::string title = argv[++i];
            const auto opened = [&] { return FindWindow(d, title) != 0; };
            if (!WaitFor(opened, 5000) && clicked) {
                std::fprintf(stderr, "e2e_driver: no window \"%s\" 5 s after the click; once more\n",
                             title.c_str());
                ClickOnScreen(d, clicked->first, clicked->second);
            }
            if (!WaitFor(opened, 10000))
                Fail("no window titled \"" + title + "\" opened");
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        } else if (action == "wait" && i + 1 < argc) {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[++i])));
        } else if (action == "clipboard" && i + 1 < argc) {
            // Another X client, xclip, reads the clipboard the program has filled.
            const std::string want = argv[++i];
            std::string got;
            auto read = [&] {
                got.clear();
                FILE* p = popen(
                    ("DISPLAY=" + display + " xclip -o -selection clipboard 2>/dev/null").c_str(),
                    "r");
                if (!p)
                    return false;
                char buf[256];
                for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;)
                    got.append(buf, n);
                pclose(p);
                return got == want;
            };
            if (!WaitFor(read, 3000))
                Fail("the clipboard holds \"" + got + "\", not \"" + want + "\"");
        } else if (action == "snap") {
            snap = Snapshot(d, window);
        } else if (action == "changed") {
            if (!WaitFor([&] { return Snapshot(d, window) != snap; }, 3000))
                Fail("the window shows the same as before");
        } else {
            Fail("unknown action " + action);
        }
    }

    int status = 0;
    if (!CloseAndWaitForEnd(d, window, program, status))
        Fail("the program did not end when its window was closed");
    program = 0;
    XCloseDisplay(d);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Fail("the program ended with status " + std::to_string(status));
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication qt(argc, argv);
    int code = 1;
    {
        Processes p;
        try {
            code = Run(argc, argv, p);
        } catch (int) {
            code = 1;
        }
    }
    if (code == 0)
        std::printf("e2e: %s passed\n", argv[1]);
    return code;
}

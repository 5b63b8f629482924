// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "xsession.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// Sets up a private desktop and drives it through Xlib. StartDesktop starts the X server, opens
// its display, starts the window manager and returns once WaitForWindowManager has seen a window
// framed; the other window and input calls take the Display it returns. Windows are found by
// reading their properties, and keys and clicks go in through the XTest extension, so that
// programs get them as input from the server. A failed setup, or a character that no key types,
// ends in Fail, while lookups answer with an empty or zero result.
void Fail(const std::string& why)
{
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, why.c_str());
    throw 1;
}

// The pid comes back at once, before the program has been loaded: one that cannot be run shows
// only later, as a child that ended with status 127.
pid_t Spawn(const std::vector<std::string>& argv, const std::string& display)
{
    const pid_t pid = fork();
    if (pid == 0) {
        // ends with its starter even when that is killed (a test's time-out)
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (!display.empty())
            setenv("DISPLAY", display.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    return pid;
}

// Xvfb picks a free display itself and writes its number to the pipe.
namespace {
// Windows come and go while we look at them (a message box that closes): a request on a window
// that is gone just finds nothing.
int IgnoreXErrors(Display*, XErrorEvent*)
{
    return 0;
}
} // namespace

std::string StartXvfb(pid_t& pid)
{
    // The handler holds for the whole process; Xlib's default one would end the test at the first
    // request on a vanished window.
    XSetErrorHandler(IgnoreXErrors);
    int fds[2];
    if (pipe(fds) != 0)
        Fail("no pipe");
    pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        // its probing of displays in use is noise in a test log
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 2);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
               "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    // Once the parent's copy of the write end is closed, read returns 0 when an Xvfb that failed
    // has exited, instead of blocking; number then stays empty.
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (number.empty())
        Fail("Xvfb did not start");
    return ":" + number;
}

Display* StartDesktop(pid_t& xvfb, pid_t& wm, std::string& display)
{
    display = StartXvfb(xvfb);
    Display* d = XOpenDisplay(display.c_str());
    if (!d)
        Fail("cannot open " + display);
    // exec puts openbox in the shell's place, so wm is the pid of the manager itself.
    wm = Spawn({"sh", "-c", "exec openbox --sm-disable >/dev/null 2>&1"}, display);
    if (!WaitForWindowManager(d, 10000))
        Fail("openbox did not start");
    return d;
}

std::vector<unsigned long> Property(Display* d, Window w, const char* name, Atom type)
{
    Atom actual;
    int format;
    unsigned long count = 0, after;
    unsigned char* data = nullptr;
    std::vector<unsigned long> out;
    if (XGetWindowProperty(d, w, XInternAtom(d, name, False), 0, 1024, False, type, &actual,
                           &format, &count, &after, &data) == Success &&
        data && format == 32) {
        // Xlib hands out items of format 32 as longs, even where a long has 64 bits, so they must
        // not be read as 32-bit integers. A missing property, or one of another type, leaves the
        // list empty.
        const auto* longs = reinterpret_cast<unsigned long*>(data);
        out.assign(longs, longs + count);
    }
    if (data)
        XFree(data);
    return out;
}

std::string Title(Display* d, Window w)
{
    Atom actual;
    int format;
    unsigned long count = 0, after;
    unsigned char* data = nullptr;
    std::string out;
    // The length counts units of 4 bytes, so at most 4096 bytes of the caption are read.
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False), 0, 1024, False,
                           XInternAtom(d, "UTF8_STRING", False), &actual, &format, &count, &after,
                           &data) == Success &&
        data)
        out.assign(reinterpret_cast<char*>(data), count);
    if (data)
        XFree(data);
    return out;
}

Window FindWindow(Display* d, const std::string& caption)
{
    const Window root = DefaultRootWindow(d);
    for (unsigned long w : Property(d, root, "_NET_CLIENT_LIST", XA_WINDOW))
        if (Title(d, Window(w)) == caption)
            return Window(w);
    Window rootReturn, parent, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    // Reached also when the client list exists but holds no such caption. Only viewable children
    // count, so a hidden window with the caption is passed over.
    if (XQueryTree(d, root, &rootReturn, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !found; ++i) {
            XWindowAttributes a;
            if (XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable &&
                Title(d, children[i]) == caption)
                found = children[i];
        }
        if (children)
            XFree(children);
    }
    return found;
}

bool WaitForWindowManager(Display* d, int ms)
{
    // The manager announces itself before it has finished starting, and a window mapped in
    // between may never be managed; so a probe is mapped, and mapped again, until it is framed.
    const Window root = DefaultRootWindow(d);
    const Window probe = XCreateSimpleWindow(d, root, 0, 0, 1, 1, 0, 0, 0);
    auto framed = [&] {
        Window rootReturn, parent, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(d, probe, &rootReturn, &parent, &children, &count))
            return false;
        if (children)
            XFree(children);
        // A manager that frames a window gives it a new parent; until then the probe sits directly
        // under the root.
        return parent != root;
    };
    bool ok = false;
    // With 10000 ms the probe is mapped up to 40 times, once for each 250 ms.
    for (int waited = 0; waited < ms && !ok; waited += 250) {
        XMapWindow(d, probe);
        XFlush(d);
        ok = WaitFor(framed, 250);
    }
    XDestroyWindow(d, probe);
    XSync(d, False);
    return ok;
}

void PressCloseBox(Display* d, Window w)
{
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "_NET_CLOSE_WINDOW", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = CurrentTime;
    e.xclient.data.l[1] = 2;
    // Goes to the root window, where the manager listens with these masks, and not to w itself.
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &e);
    XFlush(d);
}

bool CloseAndWaitForEnd(Display* d, Window w, pid_t program, int& status)
{
    PressCloseBox(d, w);
    // WNOHANG makes waitpid answer 0 while the program runs, so WaitFor can poll. The call that
    // succeeds also reaps the child: status is filled only then, and the pid must not be waited
    // for again.
    return WaitFor([&] { return waitpid(program, &status, WNOHANG) == program; }, 10000);
}

void PressKey(Display* d, KeyCode code, bool shift)
{
    const KeyCode shiftCode = XKeysymToKeycode(d, XK_Shift_L);
    if (shift)
        XTestFakeKeyEvent(d, shiftCode, True, 0);
    XTestFakeKeyEvent(d, code, True, 0);
    XTestFakeKeyEvent(d, code, False, 0);
    if (shift)
        XTestFakeKeyEvent(d, shiftCode, False, 0);
    XFlush(d);
}

bool PressNamedKey(Display* d, const std::string& name)
{
    const KeySym sym = XStringToKeysym(name.c_str());
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(d, sym);
    if (!code)
        return false;
    PressKey(d, code);
    return true;
}

void ClickOnScreen(Display* d, int sx, int sy, unsigned button)
{
    // The pointer moves first, as a button event carries no position; -1 means the screen the
    // pointer is on.
    XTestFakeMotionEvent(d, -1, sx, sy, 0);
    XTestFakeButtonEvent(d, button, True, 0);
    XTestFakeButtonEvent(d, button, False, 0);
    XFlush(d);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
}

void TypeText(Display* d, const std::string& text)
{
    for (char c : text) {
        // A printable ASCII character is its own keysym; XStringToKeysym knows only letters and
        // digits by their character ("-" is "minus"), and punctuation would be lost.
        const KeySym sym = KeySym(static_cast<unsigned char>(c));
        KeyCode code = XKeysymToKeycode(d, sym);
        // Shift is needed when the key alone gives another symbol: "A" sits on the key whose plain
        // symbol is "a", so the two differ and Shift is held; "a" itself matches and goes without.
        const bool shift = code && XkbKeycodeToKeysym(d, code, 0, 0) != sym;
        if (!code)
            Fail(std::string("no key for '") + c + "'");
        PressKey(d, code, shift);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

void SelectAll(Display* d)
{
    // Ctrl+A: what is typed next replaces the box's text
    const KeyCode ctrl = XKeysymToKeycode(d, XK_Control_L), a = XKeysymToKeycode(d, XK_a);
    XTestFakeKeyEvent(d, ctrl, True, 0);
    XTestFakeKeyEvent(d, a, True, 0);
    XTestFakeKeyEvent(d, a, False, 0);
    XTestFakeKeyEvent(d, ctrl, False, 0);
    XFlush(d);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

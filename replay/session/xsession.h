// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// A private X server for one test: Xvfb on a display it picks itself, the processes started on
// it, and the window properties a window manager or a pager reads.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

// Writes why to stderr, after the program's name, and throws 1.
[[noreturn]] void Fail(const std::string& why);
// Starts argv on the display (":N"), as a desktop program; returns its process id.
pid_t Spawn(const std::vector<std::string>& argv, const std::string& display);
// Starts Xvfb on a free display; returns ":N".
std::string StartXvfb(pid_t& pid);
// Xvfb with openbox managing its windows, as a desktop is: returns the display opened, whose name
// goes to `display`.
Display* StartDesktop(pid_t& xvfb, pid_t& wm, std::string& display);
std::vector<unsigned long> Property(Display* d, Window w, const char* name, Atom type);
// The window's caption, UTF-8.
std::string Title(Display* d, Window w);
// The top-level window whose caption is the given one, among the clients the window manager
// lists, or among the root's children where there is no window manager; 0 if none.
Window FindWindow(Display* d, const std::string& caption);

// Presses and releases one key, with Shift held when asked, as a keyboard does.
void PressKey(Display* d, KeyCode code, bool shift = false);
// Presses and releases the key of an X name ("Return", "Down"); false when no key has that name.
bool PressNamedKey(Display* d, const std::string& name);
// A click of the mouse button (1 left, 3 right) at a point of the screen.
void ClickOnScreen(Display* d, int sx, int sy, unsigned button = 1);
// Types printable ASCII, with Shift where a character needs it.
void TypeText(Display* d, const std::string& text);
// Ctrl+A.
void SelectAll(Display* d);

// Asks the window manager to close the window, as its close box does.
void PressCloseBox(Display* d, Window w);
// Closes the window with its close box and waits up to ten seconds for the program to end; true
// with its exit status when it did.
bool CloseAndWaitForEnd(Display* d, Window w, pid_t program, int& status);

// Waits until a window manager runs and manages new windows: a probe window of our own is
// mapped until the manager has framed it. Returns false when none did within the time.
bool WaitForWindowManager(Display* d, int ms);

template <class F> bool WaitFor(F ready, int ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        if (ready())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return ready();
}

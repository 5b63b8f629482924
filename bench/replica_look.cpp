// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// Each program's main window beside its replica's, on Xvfb with openbox: both are started in
// turn, left to settle, and their windows (menu bar and client area, without the frame) read
// from the screen and compared pixel by pixel. A pixel differs when the other window has no
// pixel of its colour (no channel more than kChannel apart) within kShift pixels of it; a
// program passes while at most kShare of its window differs and both windows have one size.
// The tolerance is for what the window library draws on purpose and the replica does not: edit
// boxes and labels that keep Arabic and Latin letters on the baseline of the Latin face (a
// pixel or two up or down), the password box's own character. A window of another size, a
// missing or misplaced control, a wrong colour, font, caption or direction differs beyond it. With
// a folder, both pictures go there as PPM files.
//
// replica_look [FOLDER] [PROGRAM...]
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "xsession.h"

namespace {
constexpr int kChannel = 64;
constexpr int kShift = 2;
constexpr double kShare = 0.001;

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned long> pixels;
};

Picture Read(Display* d, Window w)
{
    XWindowAttributes a;
    XGetWindowAttributes(d, w, &a);
    Picture p{a.width, a.height, {}};
    XImage* img = XGetImage(d, w, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap);
    if (!img)
        Fail("cannot read a window's picture");
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            p.pixels.push_back(XGetPixel(img, x, y));
    XDestroyImage(img);
    return p;
}

void Write(const Picture& p, const std::string& path)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return;
    std::fprintf(f, "P6\n%d %d\n255\n", p.width, p.height);
    for (unsigned long px : p.pixels) {
        const unsigned char rgb[3] = {static_cast<unsigned char>(px >> 16),
                                      static_cast<unsigned char>(px >> 8),
                                      static_cast<unsigned char>(px)};
        std::fwrite(rgb, 1, 3, f);
    }
    std::fclose(f);
}

bool Near(unsigned long a, unsigned long b)
{
    for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > kChannel)
            return false;
    return true;
}

// Whether some pixel of `other` within kShift of (x, y) has the colour of `p`'s pixel there.
bool Found(const Picture& p, const Picture& other, int x, int y)
{
    const unsigned long px = p.pixels[size_t(y * p.width + x)];
    for (int dy = -kShift; dy <= kShift; ++dy)
        for (int dx = -kShift; dx <= kShift; ++dx) {
            const int ox = x + dx, oy = y + dy;
            if (ox >= 0 && oy >= 0 && ox < other.width && oy < other.height &&
                Near(px, other.pixels[size_t(oy * other.width + ox)]))
                return true;
        }
    return false;
}

// The share of pixels of either picture whose colour the other has nowhere near; 1 when the
// sizes differ.
double Differing(const Picture& a, const Picture& b)
{
    if (a.width != b.width || a.height != b.height || a.pixels.empty())
        return 1.0;
    size_t differ = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (!Found(a, b, x, y) || !Found(b, a, x, y))
                ++differ;
    return double(differ) / double(a.pixels.size());
}

// The window the window manager manages for the process; 0 if none yet.
Window WindowOf(Display* d, pid_t pid)
{
    for (unsigned long w : Property(d, DefaultRootWindow(d), "_NET_CLIENT_LIST", XA_WINDOW)) {
        const auto owner = Property(d, Window(w), "_NET_WM_PID", XA_CARDINAL);
        if (!owner.empty() && pid_t(owner[0]) == pid)
            return Window(w);
    }
    return 0;
}

// Starts the program, reads its main window once it has settled, and ends it.
Picture Look(Display* d, const std::string& display, const std::string& path)
{
    const pid_t pid = Spawn({path}, display);
    Window w = 0;
    WaitFor([&] { return (w = WindowOf(d, pid)) != 0; }, 15000);
    if (!w) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        Fail("no window from " + path);
    }
    // the window manager's frame, the second layout and the first paint
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    XSync(d, False);
    const Picture p = Read(d, w);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    WaitFor([&] { return WindowOf(d, pid) == 0; }, 5000);
    return p;
}

struct Program {
    std::string name, path, caption;
};
} // namespace

int main(int argc, char** argv)
{
    std::string folder;
    std::vector<std::string> only;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.find('/') != std::string::npos)
            folder = a;
        else
            only.push_back(a);
    }
    std::vector<Program> programs = {
#include "startup_programs.inc"
    };
    std::sort(programs.begin(), programs.end(), [](auto& x, auto& y) { return x.name < y.name; });
    // the programs' runtime folder, as a desktop session gives one
    char runtimeDir[] = "/tmp/replica-look-XXXXXX";
    if (mkdtemp(runtimeDir))
        setenv("XDG_RUNTIME_DIR", runtimeDir, 1);
    pid_t xvfb = 0, wm = 0;
    int code = 0;
    try {
        std::string display;
        Display* d = StartDesktop(xvfb, wm, display);
        std::printf("each main window against its replica's: the share of pixels that differ "
                    "(goal: at most %.2f%%)\n",
                    kShare * 100);
        for (const Program& p : programs) {
            if (!only.empty() && std::find(only.begin(), only.end(), p.name) == only.end())
                continue;
            const Picture ours = Look(d, display, p.path);
            const Picture theirs = Look(d, display, REPLICAS "/" + p.name);
            if (!folder.empty()) {
                Write(ours, folder + "/" + p.name + ".ppm");
                Write(theirs, folder + "/" + p.name + ".replica.ppm");
            }
            const double share = Differing(ours, theirs);
            const bool ok = share <= kShare;
            if (!ok)
                code = 1;
            std::printf("%-18s %4dx%-4d %4dx%-4d %6.2f%% %s\n", p.name.c_str(), ours.width,
                        ours.height, theirs.width, theirs.height, share * 100,
                        ok ? "" : "over the tolerance");
            std::fflush(stdout);
        }
        XCloseDisplay(d);
    } catch (int) {
        code = 1;
    }
    for (pid_t p : {wm, xvfb})
        if (p > 0) {
            kill(p, SIGTERM);
            waitpid(p, nullptr, 0);
        }
    std::filesystem::remove_all(runtimeDir);
    return code;
}

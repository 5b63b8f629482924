// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// Runs a lesson program with the Orca screen reader on its own Xvfb, with its own session and
// accessibility buses and speech-dispatcher speaking into its dummy module, presses keys as a
// blind learner does and checks what Orca says, read from Orca's debug file.
//
// orca_check PROGRAM             the program's story from the table below
// orca_check PROGRAM say KEY...  presses the keys and prints all that Orca said (for writing a
//                                story; "pause" waits two seconds)
//
// Orca runs once per user: the check waits while another check's Orca runs, and is skipped (exit
// code 77) instead of hearing nothing while another Orca of the user (a developer's own) lives.
#include <X11/extensions/XTest.h>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "xsession.h"

namespace {
namespace fs = std::filesystem;

// Every process started here, in a process group of its own, ended at the end whatever happened.
struct Processes {
    struct Started {
        pid_t pid;
        bool group;
    };
    std::vector<Started> started;
    std::string runtimeDir;

    ~Processes()
    {
        for (auto it = started.rbegin(); it != started.rend(); ++it)
            End(*it);
        if (!runtimeDir.empty())
            fs::remove_all(runtimeDir);
    }
    // Asks politely, then insists: nothing started here outlives the test.
    static void End(const Started& s)
    {
        kill(s.group ? -s.pid : s.pid, SIGTERM);
        const bool ended = WaitFor([&] { return waitpid(s.pid, nullptr, WNOHANG) != 0; }, 3000);
        if (!ended) {
            kill(s.group ? -s.pid : s.pid, SIGKILL);
            waitpid(s.pid, nullptr, 0);
        }
    }
};

// Starts argv in a process group of its own, its output into the file (or nowhere).
pid_t Start(Processes& p, std::vector<std::string> argv, const std::string& output = "/dev/null")
{
    const pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        dup2(out, 1);
        dup2(out, 2);
        std::vector<char*> args;
        for (std::string& a : argv)
            args.push_back(a.data());
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    setpgid(pid, pid);
    p.started.push_back({pid, true});
    return pid;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// What Orca said, in order: the texts of its "SPEECH OUTPUT:" lines.
std::vector<std::string> Spoken(const std::string& debugFile)
{
    std::vector<std::string> out;
    std::istringstream in(ReadFile(debugFile));
    const std::string mark = "SPEECH OUTPUT: '";
    for (std::string line; std::getline(in, line);) {
        const auto at = line.find(mark);
        if (at == std::string::npos)
            continue;
        // The text ends where Orca's voice settings begin: 'text.'{'established': False}
        const auto begin = at + mark.size();
        auto end = line.rfind("{'");
        end = line.rfind('\'', end == std::string::npos ? std::string::npos : end - 1);
        out.push_back(line.substr(begin, end == std::string::npos || end < begin ? std::string::npos
                                                                                 : end - begin));
    }
    return out;
}

// Which Orca of this user lives: none (free), only other checks' (whose debug files lie in their
// folders), or another (a developer's own). One that has ended but is not yet reaped counts too:
// Orca counts it.
enum class OrcaSeen { Free, Checks, Other };
OrcaSeen OtherOrcaRuns()
{
    FILE* p = popen(("pgrep -a -u " + std::to_string(getuid()) + " -x orca").c_str(), "r");
    if (!p)
        return OrcaSeen::Free;
    OrcaSeen seen = OrcaSeen::Free;
    char line[4096];
    while (std::fgets(line, sizeof line, p))
        seen = std::string(line).find("--debug-file=/tmp/orca-check-") == std::string::npos
                   ? OrcaSeen::Other
                   : std::max(seen, OrcaSeen::Checks);
    pclose(p);
    return seen;
}

constexpr int kSkipped = 77;
struct AnotherOrca {};

// A key as the learner presses it: a keysym, after modifiers such as "shift+", "ctrl+", "alt+"
// or "orca+" (Orca's own modifier, Insert in its desktop layout).
void PressChord(Display* d, const std::string& chord)
{
    std::vector<KeyCode> held;
    std::string rest = chord;
    for (std::size_t plus; (plus = rest.find('+')) != std::string::npos && plus + 1 < rest.size();) {
        const std::string mod = rest.substr(0, plus);
        const char* sym = mod == "shift" ? "Shift_L"
                          : mod == "ctrl" ? "Control_L"
                          : mod == "alt"  ? "Alt_L"
                          : mod == "orca" ? "Insert"
                                          : nullptr;
        if (!sym)
            Fail("no modifier " + mod);
        held.push_back(XKeysymToKeycode(d, XStringToKeysym(sym)));
        rest = rest.substr(plus + 1);
    }
    const KeyCode code = XKeysymToKeycode(d, XStringToKeysym(rest.c_str()));
    if (code == 0)
        Fail("no key " + rest);
    for (KeyCode m : held)
        XTestFakeKeyEvent(d, m, True, 0);
    XTestFakeKeyEvent(d, code, True, 0);
    XTestFakeKeyEvent(d, code, False, 0);
    for (auto it = held.rbegin(); it != held.rend(); ++it)
        XTestFakeKeyEvent(d, *it, False, 0);
    XFlush(d);
}

class Session {
  public:
    Session(Processes& p, const std::string& program) : p_(p)
    {
        char dir[] = "/tmp/orca-check-XXXXXX";
        if (!mkdtemp(dir))
            Fail("no private runtime folder");
        p.runtimeDir = dir;
        const std::string root = dir;
        debug_ = root + "/orca.debug";
        // Orca's and speech-dispatcher's settings live in this folder, never in the user's.
        fs::create_directories(root + "/config/speech-dispatcher");
        fs::create_directories(root + "/home");
        std::ofstream(root + "/config/speech-dispatcher/speechd.conf")
            << "AddModule \"dummy\" \"sd_dummy\" \"\"\nDefaultModule dummy\n"
               "AudioOutputMethod \"libao\"\n";
        setenv("XDG_RUNTIME_DIR", dir, 1);
        setenv("HOME", (root + "/home").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
        setenv("AUDIODEV", "null", 1);
        setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 1);
        unsetenv("AT_SPI_BUS_ADDRESS");

        pid_t xvfb = 0;
        display_ = StartXvfb(xvfb);
        p.started.push_back({xvfb, false});
        setenv("DISPLAY", display_.c_str(), 1);
        d_ = XOpenDisplay(display_.c_str());
        if (!d_)
            Fail("cannot open " + display_);
        Start(p, {"openbox", "--sm-disable"});
        if (!WaitForWindowManager(d_, 10000))
            Fail("openbox did not start");

        const std::string busFile = root + "/bus";
        const std::string bus = "unix:path=" + root + "/session_bus";
        Start(p, {"dbus-daemon", "--session", "--nofork", "--address=" + bus});
        setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
        if (!WaitFor([&] { return fs::exists(root + "/session_bus"); }, 10000))
            Fail("the session bus did not start");
        Start(p, {"/usr/libexec/at-spi-bus-launcher", "--launch-immediately"});
        Start(p, {"speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir",
                  root + "/config/speech-dispatcher", "--log-dir", root});
        if (!WaitFor([&] { return fs::exists(root + "/speech-dispatcher/speechd.sock"); }, 10000))
            Fail("speech-dispatcher did not start");
        // Orca runs once per user: one started while another lives (another check, a desktop's
        // own) leaves at once, and the check would hear nothing. Another check (of another
        // build tree) is waited for, also when it started in the same moment as ours; another
        // Orca, still there after a few seconds, skips the check.
        const auto start = std::chrono::steady_clock::now();
        for (int attempt = 0;; ++attempt) {
            const bool free = WaitFor(
                [&] {
                    const OrcaSeen seen = OtherOrcaRuns();
                    if (seen == OrcaSeen::Other &&
                        std::chrono::steady_clock::now() - start > std::chrono::seconds(5))
                        throw AnotherOrca{};
                    return seen == OrcaSeen::Free;
                },
                150000);
            if (!free)
                throw AnotherOrca{};
            Start(p, {"orca", "--debug-file=" + debug_, "--user-prefs", root + "/orca"});
            if (WaitToHearOne({"Screen reader on"}, 30000, attempt < 2))
                break;
            if (attempt >= 2)
                Fail("Orca did not start");
            Processes::End(p.started.back());
            p.started.pop_back();
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }

        Start(p, {program}, root + "/program.log");
    }
    ~Session()
    {
        if (d_)
            XCloseDisplay(d_);
    }

    // Waits until Orca has said something containing one of the texts since the last mark; a
    // harmless key now and then makes Orca write out what it holds in its debug file. Any one of
    // the texts: a busy machine may start Orca after the window took the focus, and Orca then
    // begins with the focused control instead of the window.
    // With `quiet`, a miss is only reported back, for the story to try again.
    bool WaitToHearOne(const std::vector<std::string>& texts, int ms = 8000, bool quiet = false)
    {
        const std::string text = texts.front();
        const bool heard = WaitFor(
            [&] {
                const auto said = Spoken(debug_);
                for (std::size_t i = mark_; i < said.size(); ++i)
                    for (const std::string& t : texts)
                        if (said[i].find(t) != std::string::npos) {
                            mark_ = i + 1;
                            return true;
                        }
                Nudge();
                return false;
            },
            ms);
        if (!heard && quiet) {
            std::printf("..   Orca did not say \"%s\" at this try\n", text.c_str());
        } else if (!heard) {
            std::string all;
            const auto said = Spoken(debug_);
            for (std::size_t i = mark_; i < said.size(); ++i)
                all += "  \"" + said[i] + "\"\n";
            std::printf("FAIL Orca did not say \"%s\"; it said:\n%s", text.c_str(), all.c_str());
            ++failures;
        } else {
            std::printf("ok   Orca said \"%s\"\n", text.c_str());
        }
        return heard;
    }
    // Forgets what Orca said so far: the next wait looks only at what comes after.
    void Mark() { since_ = mark_ = Spoken(debug_).size(); }

    void Key(const std::string& chord)
    {
        PressChord(d_, chord);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    // Lets Orca finish speaking and write out what it said.
    void Settle(int ms = 1500)
    {
        WaitFor(
            [&] {
                Nudge();
                return false;
            },
            ms);
    }
    // How often Orca said the text, as a whole utterance, since the last mark.
    int TimesSaid(const std::string& text)
    {
        const auto said = Spoken(debug_);
        int n = 0;
        for (std::size_t i = since_; i < said.size(); ++i) {
            std::string u = said[i];
            while (!u.empty() && (u.back() == ' ' || u.back() == '.'))
                u.pop_back();
            n += u == text;
        }
        return n;
    }
    void Check(bool ok, const std::string& what)
    {
        std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
        if (!ok) {
            const auto said = Spoken(debug_);
            for (std::size_t i = since_; i < said.size(); ++i)
                std::printf("  \"%s\"\n", said[i].c_str());
            ++failures;
        }
    }
    std::vector<std::string> AllSaid() { return Spoken(debug_); }
    void WaitForWindow(const std::string& caption)
    {
        if (!WaitFor([&] { return FindWindow(d_, caption) != 0; }, 15000))
            Fail("no window with the caption \"" + caption + "\" appeared");
    }

    int failures = 0;

  private:
    void Nudge()
    {
        static auto last = std::chrono::steady_clock::now();
        if (std::chrono::steady_clock::now() - last < std::chrono::milliseconds(700))
            return;
        last = std::chrono::steady_clock::now();
        const KeyCode shift = XKeysymToKeycode(d_, XK_Shift_L);
        XTestFakeKeyEvent(d_, shift, True, 0);
        XTestFakeKeyEvent(d_, shift, False, 0);
        XFlush(d_);
    }

    Processes& p_;
    std::string display_, debug_;
    Display* d_ = nullptr;
    std::size_t mark_ = 0, since_ = 0;
};

// One step of a story: keys pressed, or words that must (or must not) be heard.
struct Step {
    enum Op { Keys, Hear, Mark, Once, Never, Window, Pause, Retry, Ask } op;
    std::vector<std::string> args;
    // Retry: the keys tried, and those that recover before trying them once more. Ask: the keys
    // that ask Orca.
    std::vector<std::string> keys = {}, recover = {};
};
// Space-separated keys, pressed one after the other: "Tab Tab shift+Tab".
Step Press(const std::string& keys)
{
    Step s{Step::Keys, {}};
    std::istringstream in(keys);
    for (std::string k; in >> k;)
        s.args.push_back(k);
    return s;
}
// Any one of the texts is heard after what was last heard.
Step Hear(std::vector<std::string> any)
{
    return {Step::Hear, std::move(any)};
}
// What was said so far is forgotten.
Step Mark()
{
    return {Step::Mark, {}};
}
// Once Orca has finished speaking, the text was said exactly once since the mark (as a whole
// utterance, less its closing full stop).
Step Once(const std::string& text)
{
    return {Step::Once, {text}};
}
// Once Orca has finished speaking, the text was not said since the mark (as a whole utterance).
Step Never(const std::string& text)
{
    return {Step::Never, {text}};
}
// The keys, then the text heard; when it is not, the recovering keys and the keys once more, up
// to three tries.
// Orca's own click waits for the program's answer and may then miss the window the click
// opened (it hears the new window activated after the old one again): a learner who heard
// only the button tries again.
Step Retry(const std::string& keys, const std::string& text, const std::string& recover)
{
    return {Step::Retry, {text}, Press(keys).args, Press(recover).args};
}
// The text heard; when it is not, heard once the learner asks Orca where the focus is (the keys).
// As a message box closes, Orca at times presents only the window that takes the focus back and
// not the control in it that has the focus (about half the time on a busy machine, with the
// focus back where it was all the same): a learner then asks.
Step HearOrAsk(const std::string& text, const std::string& keys)
{
    return {Step::Ask, {text}, Press(keys).args};
}
// A window with the caption is on the screen.
Step Window(const std::string& caption)
{
    return {Step::Window, {caption}};
}
// Time for a handler that runs on its own (a timer, a progress run).
Step Pause()
{
    return {Step::Pause, {}};
}

struct Story {
    const char* program;
    const char* caption;
    // What Orca says first: the window, or (when Orca starts after the window took the focus)
    // the focused control.
    std::vector<std::string> opening;
    std::vector<Step> steps;
};

// Every program, as a blind learner goes through its lesson with the keyboard. A handler's
// result is heard as a notification; nothing is heard that says nothing ("notification." of an
// emptied box, "Text unselected." after a result).
const std::vector<Story>& Stories()
{
    static const std::vector<Story> stories = {
        {"print-name", "مثال 1", {"مثال 1 frame", "اطبع الاسم push button"},
         {Mark(), Press("space"), Hear({"notification سعيد ناجي يوسف"}), Never("Text unselected")}},
        // The shell's error box for the start text " ", then 3 and 5 into the two boxes and
        // "جمع" by Space and by Enter: each time the sum is spoken while the focus stays on
        // the button.
        {"add-numbers", "مثال 2", {"مثال 2 frame", "Edt_No1"},
         {Press("Tab Tab Tab"), Hear({"جمع push button"}), Press("space"),
          Hear({"is not a valid integer value"}), Press("Return"),
          Hear({"مثال 2 frame", "جمع push button"}),
          Press("shift+Tab shift+Tab shift+Tab"), Press("BackSpace 3 Tab BackSpace 5 Tab Tab"),
          Hear({"جمع push button"}), Mark(), Press("space"), Hear({"notification 8"}),
          Never("Text unselected"), Mark(), Press("Return"), Hear({"notification 8"})}},
        {"max-of-three", "مثال 3", {"مثال 3 frame", "Edt_No1"},
         {Press("Tab Tab Tab Tab"), Hear({"Max 1 push button"}), Press("space"),
          Hear({"notification 5"})}},
        // The average box is spoken by the label above it, not by its instance name.
        {"grade-check", "مثال 5", {"مثال 5 frame", "IF push button"},
         {Mark(), Press("Tab Tab"), Hear({"ادخل المعدل هنا"})}},
        // The lines are spoken as the selection moves over them; the list has no current line
        // until Down goes to its first.
        {"name-loops", "مثال 6", {"مثال 6 frame", "list"},
         {Press("Tab"), Hear({"For push button"}), Press("space"), Hear({"سعيد يوسف"}),
          Press("shift+Tab"), Mark(), Hear({"List with 5 items"}), Press("Down"),
          Hear({"2 = سعيد يوسف"}), Press("Down"), Hear({"3 = سعيد يوسف"})}},
        // The sum, then "مسح" empties the box: no empty notification.
        {"sum-product", "مثال 7", {"مثال 7 frame", "مجموع الاعداد من 1 الى 20 push button"},
         {Press("space"), Hear({"notification 210"}), Press("Tab Tab"), Hear({"مسح push button"}),
          Mark(), Press("space"), Never("notification")}},
        // Tabbing into the list of primes: the first Down goes to its first line, "2".
        {"number-lists", "مثال 8", {"مثال 8 frame", "اعداد اوليه push button"},
         {Press("space"), Hear({"notification 2"}), Press("Tab Tab Tab Tab"),
          Hear({"List with 25 items"}), Press("Down"), Hear({"2."}), Press("Down"), Hear({"3."})}},
        {"loop-patterns", "مثال 9", {"مثال 9 frame", "Lst_Exa"},
         {Press("Tab"), Hear({"متسلسله push button"}), Press("space"), Hear({"notification"})}},
        {"math-functions", "مثال 10", {"مثال 10 frame", "Inc push button"},
         {Press("space"), Hear({"notification 6"})}},
        {"string-functions", "مثال 11", {"مثال 11 frame", "Edt_S1"},
         {Press("Tab Tab Tab"), Hear({"Concat push button"}), Press("space"),
          Hear({"notification ABCDEF"}), Never("Text unselected")}},
        // The display's "0" when the focus comes to it, its one character included, then
        // digits by Space and by Enter: the display is spoken after each.
        {"calculator", "مثال 23", {"مثال 23", "Edt_Result"},
         {Press("Tab"), Hear({"7 push button"}), Press("shift+Tab"), Hear({"Edt_Result text"}),
          Hear({"0 selected"}), Press("Tab"), Hear({"7 push button"}), Mark(), Press("space"),
          Hear({"notification 7"}), Never("Text unselected"), Press("Tab"),
          Hear({"8 push button"}), Press("Return"), Hear({"notification 78"})}},
        // The shape answers the mouse only: Orca's flat review finds it (the button over its
        // middle does not take the click) and Orca's left click presses it; the message box is
        // read. Then the input box, a dialog: its prompt is heard, and Enter brings its text to
        // the box.
        {"controls-tour", "مثال 14", {"مثال 14 frame", "Lst_Add"},
         {Press("KP_Up KP_Prior KP_Prior KP_Prior KP_Prior KP_Prior KP_Prior"), Hear({"Shp"}),
          Pause(), Retry("KP_Divide", "تم ضغط الزر الايسر",
                         "Return KP_Up KP_Prior KP_Prior KP_Prior KP_Prior KP_Prior KP_Prior"), Press("Return"),
          HearOrAsk("Lst_Add", "KP_Enter"), Press("shift+Tab shift+Tab shift+Tab"), Hear({"اظهار مربع ادخال push button"}),
          Press("space"), Hear({"صندوق ادخال", "اكتب المدخلات"}), Press("Return"),
          Hear({"سعدون"})}},
        // The bar is named by its label; its value is heard once, not again from the label
        // beside it.
        {"rgb-mixer", "مثال 19", {"مثال 19 frame", "تشغيل push button"},
         {Press("Tab"), Hear({"Red scroll bar 0"}), Mark(), Press("Right"), Once("1"), Mark(),
          Press("Right"), Once("2"), Never("notification 0")}},
        {"choices", "مثال 20", {"مثال 20 frame", "CbB"},
         {Press("Tab"), Hear({"check box"})}},
        // The main menu by F10.
        {"clipboard-lists", "Form1", {"Form1 frame", "Edit1"},
         {Press("F10"), Hear({"File"}), Press("Down"), Hear({"new"}), Press("Escape Escape")}},
        // The focused button's new caption is heard.
        {"mouse-draw", " مثال 22", {"مثال 22 frame", "مسح push button"},
         {Press("Tab Tab"), Hear({"ارسم push button"}), Press("space"),
          Hear({"notification توقف"})}},
        // The panel answers the mouse only: Orca's flat review finds it and Orca's left click
        // presses it; the message box is read.
        {"panel-click", "Form1", {"Form1 frame", "Edit1"},
         {Press("KP_Up"), Hear({"Panel1"}), Press("KP_Right"), Hear({"Panel1"}),
          Press("KP_Divide"), Hear({"left"})}},
        {"animation", "مثال 15", {"مثال 15 frame", "تشغيل push button"},
         {Press("space"), Hear({"notification ايقاف"})}},
        {"colour-fade", "مثال 16", {"مثال 16 frame", "اللون push button"},
         {Press("Tab"), Hear({"الشفافيه push button"})}},
        {"paint-colours", "مثال 18", {"مثال 18 frame", "تلوين 1 push button"},
         {Press("Tab"), Hear({"تلوين 2 push button"})}},
        {"shake-window", "مثال 24", {"مثال 24 frame", "تشغيل push button"},
         {Press("space"), Pause(), Press("KP_Enter"), Hear({"تشغيل"})}},
        // A wrong password opens the error window, whose message is read; the right pair opens
        // the welcome window, read with its greeting. The password box gives only its mask.
        {"login-demo", "تسجيل الدخول", {"تسجيل الدخول frame", "اسم المستخدم text"},
         {Press("q z j Tab"), Hear({"كلمة المرور password text"}), Mark(), Press("v k w"),
          Never("v"), Never("k"), Never("w"), Press("Tab"), Hear({"دخول push button"}),
          Press("space"), Window("الشاشة الرئيسية"), Hear({"الشاشة الرئيسية frame"}), Hear({"مرحبا"})}},
        // The main menu by F10: "ملف" › "جديد" makes a child window, named once.
        {"mdi-demo", "مثال 13", {"مثال 13 frame", "اغلاق push button"},
         {Press("F10"), Hear({"ملف"}), Press("Down"), Hear({"جديد"}), Mark(), Press("Return"),
          Hear({"النموذج الابن"}), Once("النموذج الابن"), Never("notification اغلاق")}},
        // The main menu by F10, the next menu by Left (the bar reads from the right), the
        // context menu by Shift+F10, and "ملف" › "جديد" opens the second window "hi".
        {"menus-forms", "مثال  17 ", {"مثال  17  frame", "اضافة زر push button"},
         {Press("F10"), Hear({"ملف"}), Press("Left Down"),
          Hear({"انشاء نموذج جديد"}), Press("Escape Escape"), Press("shift+F10"),
          Hear({"جديد"}), Press("Escape"), Press("F10 Down"), Hear({"جديد"}), Press("Return"),
          Window("hi"), Hear({"hi frame"})}},
        // A message box of the lesson's own: the square of 5.
        {"routines", "مثال 25", {"مثال 25 frame", "الدالة الاولى push button"},
         {Press("space"), Hear({"alert routines"}), Hear({"25"}), Press("Return")}},
        {"list-pattern", "مثال 26", {"مثال 26 frame", "ListBox1"},
         {Press("Tab"), Hear({"Button1 push button"}), Press("space"), Hear({"notification"})}},
        // The course window: the lesson list is read item by item, and the lesson's page, what it
        // teaches and its steps, when the focus comes to it.
        {"lesson-suite", "Visual programming lessons", {"Visual programming lessons frame", "Lessons"},
         {Mark(), Press("Down"), Hear({"Adding two numbers"}), Mark(), Press("Tab"),
          Hear({"page tab list"}), Press("Tab"), Hear({"select all and type 3 and 5"})}},
    };
    return stories;
}

void Tell(Session& s, const Story& story)
{
    s.WaitForWindow(story.caption);
    s.WaitToHearOne(story.opening, 15000);
    for (const Step& step : story.steps) {
        switch (step.op) {
        case Step::Keys:
            for (const std::string& k : step.args)
                s.Key(k);
            break;
        case Step::Hear:
            s.WaitToHearOne(step.args);
            break;
        case Step::Mark:
            s.Mark();
            break;
        case Step::Once:
        case Step::Never: {
            s.Settle();
            const int times = s.TimesSaid(step.args[0]);
            const bool once = step.op == Step::Once;
            s.Check(times == (once ? 1 : 0), "Orca said \"" + step.args[0] + "\" " +
                                                 std::to_string(times) + " times, " +
                                                 (once ? "once" : "never") + " wanted");
            break;
        }
        case Step::Window:
            s.WaitForWindow(step.args[0]);
            break;
        case Step::Pause:
            s.Settle(2000);
            break;
        case Step::Retry: {
            // Three tries, as a learner who heard only the button would try again.
            for (int attempt = 0; attempt < 3; ++attempt) {
                if (attempt > 0) {
                    for (const std::string& k : step.recover)
                        s.Key(k);
                    s.Settle(2000);
                }
                for (const std::string& k : step.keys)
                    s.Key(k);
                if (s.WaitToHearOne(step.args, 8000, attempt < 2))
                    break;
            }
            break;
        }
        case Step::Ask:
            if (s.WaitToHearOne(step.args, 8000, true))
                break;
            for (const std::string& k : step.keys)
                s.Key(k);
            s.WaitToHearOne(step.args);
            break;
        }
    }
}

// Presses the keys and prints every text Orca said: the way to find a story's words.
void Explore(Session& s, const std::vector<std::string>& keys)
{
    s.Settle(5000);
    for (const std::string& k : keys) {
        if (k == "pause")
            s.Settle(2000);
        else
            s.Key(k);
        s.Settle(900);
    }
    s.Settle(2500);
    for (const std::string& said : s.AllSaid())
        std::printf("\"%s\"\n", said.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    const bool explore = argc >= 3 && std::string(argv[2]) == "say";
    if (argc != 2 && !explore) {
        std::fprintf(stderr, "usage: orca_check PROGRAM [say KEY...]\n");
        return 2;
    }
    const std::string program = argv[1];
    const std::string name = fs::path(program).filename();
    const Story* story = nullptr;
    for (const Story& st : Stories())
        if (name == st.program)
            story = &st;
    if (!story && !explore) {
        std::fprintf(stderr, "e2e: no story for %s\n", name.c_str());
        return 1;
    }
    int code = 1;
    {
        Processes p;
        try {
            Session s(p, program);
            if (explore)
                Explore(s, std::vector<std::string>(argv + 3, argv + argc));
            else
                Tell(s, *story);
            code = s.failures == 0 ? 0 : 1;
        } catch (AnotherOrca) {
            std::printf("skipped: another Orca runs for this user, and Orca runs once per user\n");
            code = kSkipped;
        } catch (int) {
            code = 1;
        }
    }
    if (code == 0 && !explore)
        std::printf("e2e: Orca reads %s to a blind learner\n", name.c_str());
    return code;
}

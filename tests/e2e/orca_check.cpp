// Runs a lesson program with the Orca screen reader on its own Xvfb, with its own session and
// accessibility buses and speech-dispatcher speaking into its dummy module, presses keys as a
// blind learner does and checks what Orca says, read from Orca's debug file.
//
// orca_check PROGRAM       (add-numbers, calculator, grade-check, name-loops or lesson-suite, the
//                          course window: each has its own story)
#include <X11/extensions/XTest.h>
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

// Whether a process of this user named orca lives (one that has ended but is not yet reaped
// counts too: Orca counts it).
bool OtherOrcaRuns()
{
    FILE* p = popen(("pgrep -u " + std::to_string(getuid()) + " -x orca").c_str(), "r");
    if (!p)
        return false;
    char line[64];
    const bool found = std::fgets(line, sizeof line, p) != nullptr;
    pclose(p);
    return found;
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
        // own) leaves at once, and the check would hear nothing.
        if (!WaitFor([] { return !OtherOrcaRuns(); }, 90000))
            Fail("another Orca runs for this user; the check needs Orca to itself");
        Start(p, {"orca", "--debug-file=" + debug_, "--user-prefs", root + "/orca"});
        WaitToHear("Screen reader on", 30000);

        Start(p, {program}, root + "/program.log");
    }
    ~Session()
    {
        if (d_)
            XCloseDisplay(d_);
    }

    // Waits until Orca has said something containing the text since the last mark; a harmless
    // key now and then makes Orca write out what it holds in its debug file.
    void WaitToHear(const std::string& text, int ms = 8000) { WaitToHearOne({text}, ms); }
    // The same, for any one of the texts: a busy machine may start Orca after the window took
    // the focus, and Orca then begins with the focused control instead of the window.
    void WaitToHearOne(const std::vector<std::string>& texts, int ms = 8000)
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
        if (!heard) {
            std::string all;
            const auto said = Spoken(debug_);
            for (std::size_t i = mark_; i < said.size(); ++i)
                all += "  \"" + said[i] + "\"\n";
            std::printf("FAIL Orca did not say \"%s\"; it said:\n%s", text.c_str(), all.c_str());
            ++failures;
        } else {
            std::printf("ok   Orca said \"%s\"\n", text.c_str());
        }
    }
    // Forgets what Orca said so far: the next wait looks only at what comes after.
    void Mark() { mark_ = Spoken(debug_).size(); }

    void Key(const char* keysym, bool shift = false)
    {
        const KeyCode code = XKeysymToKeycode(d_, XStringToKeysym(keysym));
        if (code == 0)
            Fail(std::string("no key ") + keysym);
        PressKey(d_, code, shift);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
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
    std::size_t mark_ = 0;
};

// 3 and 5 into the two boxes, then "جمع" by Space and by Enter: each time the sum is spoken
// while the focus stays on the button.
void AddNumbers(Session& s)
{
    s.WaitForWindow("مثال 2");
    s.WaitToHearOne({"مثال 2 frame", "Edt_No1"}, 15000);
    s.Key("BackSpace"), s.Key("3"), s.Key("Tab");
    s.Key("BackSpace"), s.Key("5"), s.Key("Tab"), s.Key("Tab");
    s.WaitToHear("جمع push button");
    s.Key("space");
    s.WaitToHear("notification 8");
    s.Mark();
    s.Key("Return");
    s.WaitToHear("notification 8");
}

// The display's "0" on opening, then digits by Space and by Enter on the calculator's keys: the
// display is spoken after each.
void Calculator(Session& s)
{
    s.WaitForWindow("مثال 23");
    s.WaitToHearOne({"مثال 23", "Edt_Result"}, 15000);
    // The display is spoken with its whole value, its one character included, when the focus
    // comes to it. (On opening, a busy machine may start Orca after the window took the focus.)
    s.Key("Tab");
    s.WaitToHear("7 push button");
    s.Key("Tab", true);
    s.WaitToHear("Edt_Result text");
    s.WaitToHear("0 selected");
    s.Key("Tab");
    s.WaitToHear("7 push button");
    s.Key("space");
    s.WaitToHear("notification 7");
    s.Key("Tab");
    s.WaitToHear("8 push button");
    s.Key("Return");
    s.WaitToHear("notification 78");
}

// The average box is spoken by the label above it, not by its instance name.
void GradeCheck(Session& s)
{
    s.WaitForWindow("مثال 5");
    s.WaitToHearOne({"مثال 5 frame", "IF push button"}, 15000);
    s.Mark();
    s.Key("Tab"), s.Key("Tab");
    s.WaitToHear("ادخل المعدل هنا");
}
// name-loops' lines are spoken as the selection moves over them. The list takes the focus on its
// first line, so Down goes to the second line and Up back to the first.
void NameLoops(Session& s)
{
    s.WaitForWindow("مثال 6");
    s.WaitToHearOne({"مثال 6 frame", "list"}, 15000);
    s.Key("Tab");
    s.WaitToHear("For push button");
    s.Key("space");
    s.WaitToHear("سعيد يوسف");
    s.Key("Tab", true);
    s.Mark();
    s.WaitToHear("List with 5 items");
    s.Key("Down");
    s.WaitToHear("3 = سعيد يوسف");
    s.Key("Up");
    s.WaitToHear("2 = سعيد يوسف");
}

// The course window: the lesson list is read item by item, and the lesson's page, what it
// teaches and its steps, when the focus comes to it.
void CourseWindow(Session& s)
{
    s.WaitForWindow("Visual programming lessons");
    s.WaitToHearOne({"Visual programming lessons frame", "Lessons"}, 15000);
    s.Mark();
    s.Key("Down");
    s.WaitToHear("Adding two numbers");
    s.Mark();
    s.Key("Tab");
    s.WaitToHear("page tab list");
    s.Key("Tab");
    s.WaitToHear("Type 3 and 5 in the two boxes");
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: orca_check PROGRAM\n");
        return 2;
    }
    const std::string program = argv[1];
    const std::string name = fs::path(program).filename();
    int code = 1;
    {
        Processes p;
        try {
            Session s(p, program);
            if (name == "add-numbers")
                AddNumbers(s);
            else if (name == "calculator")
                Calculator(s);
            else if (name == "grade-check")
                GradeCheck(s);
            else if (name == "name-loops")
                NameLoops(s);
            else if (name == "lesson-suite")
                CourseWindow(s);
            else
                Fail("no story for " + name);
            code = s.failures == 0 ? 0 : 1;
        } catch (int) {
            code = 1;
        }
    }
    if (code == 0)
        std::printf("e2e: Orca reads %s to a blind learner\n", name.c_str());
    return code;
}

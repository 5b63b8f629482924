// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// Plays a lesson's "try this" steps against the lesson's own program and then against a
// learner's copy of it, and says where the copy shows something else.
//
// lesson-replay [--arabic|--english] [--original-dir DIR] [--mine-dir DIR]
//               [--time-limit SECONDS] STEPS ORIGINAL_PROGRAM MINE_PROGRAM
//
// Each program runs in turn on a desktop of its own: Xvfb on a free display, openbox, a private
// session bus and accessibility bus, and an empty settings folder; nothing reaches the user's
// desktop. The controls are found and read through the accessibility bus by their instance
// names, as a screen reader finds them, and pressed with the X test extension's mouse and keys.
//
// stdout: one line per difference, "after 3 + 5, Edt_Result shows -2, the lesson shows 8", in
// Arabic with --arabic or an Arabic LANGUAGE, LC_ALL, LC_MESSAGES or LANG. stderr: progress, and
// why the replay could not be done. Exit code 0: the same; 1: something differs; 2: it could not
// be done (a program that did not start, crashed or stopped answering, an object the copy no
// longer has, a program that hung past the time limit or ran when we were interrupted, which is
// killed, a bad step script).
#include <QCoreApplication>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "differences.h"
#include "steps.h"

// After Qt: Xlib defines names that Qt's headers use.
#include "atspi.h"

namespace {

// Why the replay cannot go on; exit code 2.
struct Problem {
    std::string why;
};

// ---- the watchdog: a program that hangs is killed, and so is everything started for it ----

std::atomic<long long> gDeadline{0}; // steady-clock milliseconds; 0: none
std::atomic<Processes*> gRunning{nullptr};
std::atomic<int> gTimeLimit{60};
std::atomic<bool> gStopping{false};    // the watchdog is ending everything
std::atomic<bool> gInterrupted{false}; // a signal asked us to stop
std::atomic<const char*> gWho{"the lesson"}; // the program that runs

long long NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void Watchdog()
{
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const long long deadline = gDeadline.load();
        if (deadline == 0 || NowMs() < deadline)
            continue;
        gStopping = true;
        if (gInterrupted)
            std::fprintf(stderr, "lesson-replay: interrupted; %s was stopped\n", gWho.load());
        else
            std::fprintf(stderr,
                         "lesson-replay: %s did not get through the steps in %d s (it hangs, or "
                         "waits for something); it was stopped\n",
                         gWho.load(), gTimeLimit.load());
        std::fflush(stderr);
        if (Processes* p = gRunning.load()) {
            if (p->program > 0)
                kill(-p->program, SIGKILL);
            for (pid_t group : {p->a11yLauncher, p->sessionBus})
                if (group > 0)
                    kill(-group, SIGTERM);
            for (pid_t pid : {p->wm, p->xvfb})
                if (pid > 0)
                    kill(pid, SIGTERM);
            if (!p->runtimeDir.empty()) {
                std::error_code ignored;
                std::filesystem::remove_all(p->runtimeDir, ignored);
            }
        }
        _exit(2);
    }
}

// SIGTERM, SIGINT, SIGHUP (a Stop button, Ctrl+C): the watchdog ends the programs and their
// desktops at once.
void Interrupted(int)
{
    gInterrupted = true;
    gDeadline = 1;
}

// The X server gone: the watchdog ends us in a moment; otherwise the desktop broke down.
int XServerGone(Display*)
{
    while (gStopping)
        pause();
    std::fprintf(stderr, "lesson-replay: the private X server ended unexpectedly\n");
    _exit(2);
}

std::string EndedHow(int status)
{
    if (WIFSIGNALED(status))
        return kCrashed + strsignal(WTERMSIG(status)) + ")";
    return kEndedWith + std::to_string(WEXITSTATUS(status));
}

// The program in a process group of its own, in its working folder, with its output on our
// stderr: stdout carries only the differences.
pid_t StartProgram(const std::string& path, const std::string& dir, const std::string& config)
{
    const pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (chdir(dir.c_str()) != 0)
            _exit(126);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        dup2(2, 1);
        execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    setpgid(pid, pid);
    return pid;
}

// One program on its desktop, driven through the steps.
class Session {
  public:
    explicit Session(const std::string& who) : who_(who) { gRunning = &p_; }

    void Start(const std::string& program, const std::string& dir)
    {
        std::string display;
        d_ = StartDesktop(p_.xvfb, p_.wm, display);
        XSetIOErrorHandler(XServerGone);
        const std::string bus = StartBuses(p_, display);
        atspi_.emplace(Connect(bus, ("accessibility " + p_.runtimeDir).c_str()));
        const std::string config = p_.runtimeDir + "/config";
        std::filesystem::create_directory(config);
        p_.program = StartProgram(program, dir, config);

        const Window root = DefaultRootWindow(d_);
        const auto appeared = [&] {
            Alive("starting");
            const auto clients = Property(d_, root, "_NET_CLIENT_LIST", XA_WINDOW);
            window_ = clients.empty() ? 0 : Window(clients.front());
            return window_ != 0;
        };
        if (!WaitFor(appeared, 20000))
            throw Problem{who_ + " showed no window within 20 s"};
        const Ref desktop{"org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"};
        const auto registered = [&] {
            Alive("starting");
            for (const Ref& a : atspi_->Children(desktop))
                if (!atspi_->Children(a).empty()) {
                    app_ = a;
                    return true;
                }
            return false;
        };
        if (!WaitFor(registered, 10000))
            throw Problem{who_ + "'s window is not on the accessibility bus"};
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }

    ~Session()
    {
        if (p_.program > 0) {
            int status = 0;
            if (window_)
                CloseAndWaitForEnd(d_, window_, p_.program, status);
            kill(-p_.program, SIGKILL); // what it started goes with it, and a program that hangs
            waitpid(p_.program, nullptr, 0);
            p_.program = 0;
        }
        if (d_)
            XCloseDisplay(d_);
        gRunning = nullptr;
    }

    // Plays every group; with `expected` (the lesson's readings), each read waits a little for
    // the lesson's value before it takes what the copy shows.
    std::vector<Reading> Play(const std::vector<StepGroup>& groups,
                              const std::vector<Reading>* expected)
    {
        std::vector<Reading> out;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            group_ = groups[g].label;
            std::fprintf(stderr, "lesson-replay: %s: %s\n", who_.c_str(), group_.c_str());
            for (const Step& s : groups[g].steps) {
                if (s.action != "end") // the program may be ending already
                    Alive("at " + group_);
                const Reading* want =
                    expected && out.size() < expected->size() ? &(*expected)[out.size()] : nullptr;
                std::string unexpected;
                if (s.action == "read" || s.action == "windows" || s.action == "count")
                    unexpected = UnexpectedBox();
                const auto read = [&]() -> std::optional<Reading> {
                    if (s.action == "read")
                        return ReadNamed(s.args[0], want);
                    if (s.action == "box")
                        return ReadBox(want != nullptr);
                    if (s.action == "windows")
                        return Settled(Reading::kWindows, "", want, [&] { return Windows(); });
                    if (s.action == "count")
                        return Settled(Reading::kCount, s.args[0], want,
                                       [&] { return Count(s.args[0]); });
                    if (s.action == "end")
                        return Ended();
                    return std::nullopt;
                };
                if (std::optional<Reading> r = read()) {
                    r->group = g, r->box = unexpected;
                    if (!expected)
                        std::fprintf(stderr, "lesson-replay: %s: %s: %s\n", who_.c_str(),
                                     r->object.empty() ? "-" : r->object.c_str(),
                                     Shown(*r, false).c_str());
                    out.push_back(*r);
                } else {
                    Act(s);
                }
            }
        }
        Alive("at the end");
        return out;
    }

  private:
    void Alive(const std::string& when)
    {
        int status = 0;
        if (p_.program > 0 && waitpid(p_.program, &status, WNOHANG) == p_.program) {
            p_.program = 0;
            if (WIFEXITED(status) && WEXITSTATUS(status) == 126)
                throw Problem{who_ + " could not enter its working folder"};
            if (WIFEXITED(status) && WEXITSTATUS(status) == 127)
                throw Problem{who_ + " could not be started"};
            throw Problem{who_ + " " + EndedHow(status) + " " + when};
        }
    }

    // A program that hangs in a handler answers the bus no more: nothing of it is found.
    void Answers()
    {
        const QDBusMessage reply = atspi_->Call(app_, "org.a11y.atspi.Accessible", "GetRole");
        if (reply.type() != QDBusMessage::ReplyMessage)
            throw Problem{who_ + " does not answer (it hangs, perhaps in a handler) at " + group_};
    }

    // The object with that instance name, one on the screen before one that is not (a window
    // that was closed may still be known to the bus).
    Ref Find(const std::string& name)
    {
        const QString description = QString::fromStdString(name);
        const auto cached = found_.find(name);
        if (cached != found_.end() &&
            atspi_->Property(cached->second, "Description") == description &&
            atspi_->Has(cached->second, kShowing))
            return cached->second;
        Ref hidden, shown;
        const auto look = [&] {
            Alive("at " + group_);
            for (const Ref& c : atspi_->Descendants(app_))
                if (atspi_->Property(c, "Description") == description) {
                    if (atspi_->Has(c, kShowing)) {
                        shown = c;
                        return true;
                    }
                    hidden = c;
                }
            return false;
        };
        if (WaitFor(look, 3000)) {
            found_[name] = shown;
            return shown;
        }
        if (hidden.service.isEmpty()) {
            Answers();
            throw Problem{who_ + " has no object named " + name + " (at " + group_ + ")"};
        }
        return hidden;
    }

    // A menu item, radio button or list item by its caption, one on the screen before one that
    // is not.
    Ref FindItem(const std::string& caption)
    {
        const QString name = QString::fromStdString(caption);
        Ref item;
        bool any = false;
        const auto found = [&] {
            Alive("at " + group_);
            for (const Ref& c : atspi_->Descendants(app_))
                if (const unsigned role = atspi_->Role(c);
                    (role == kMenuItem || role == kRadioButton || role == kListItem) &&
                    atspi_->Property(c, "Name") == name) {
                    item = c, any = true;
                    if (atspi_->Has(c, kShowing))
                        return true;
                }
            return false;
        };
        if (!WaitFor(found, 3000) && !any) {
            Answers();
            throw Problem{who_ + " has no item " + caption + " to choose (at " + group_ + ")"};
        }
        return item;
    }

    // A click in the middle of the object, as the user's. A menu item in a menu that is not
    // open may be chosen through the bus; a control off the screen cannot be clicked.
    void ClickOn(const Ref& r, const std::string& what, unsigned button, bool orAction)
    {
        const Extents e = atspi_->OnScreen(r);
        if (e.width > 0 && e.height > 0 && atspi_->Has(r, kShowing)) {
            ClickOnScreen(d_, e.x + e.width / 2, e.y + e.height / 2, button);
            return;
        }
        if (!orAction || !atspi_->DoAction(r))
            throw Problem{who_ + "'s " + what + " is not on the screen (at " + group_ + ")"};
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }

    void Act(const Step& s)
    {
        const std::string& a = s.action;
        if (a == "click" || a == "rightclick") {
            ClickOn(Find(s.args[0]), s.args[0], a == "click" ? 1 : 3, false);
        } else if (a == "choose") {
            ClickOn(FindItem(s.args[0]), s.args[0], 1, true);
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
        } else if (a == "press") {
            if (!atspi_->DoAction(Find(s.args[0])))
                throw Problem{who_ + "'s " + s.args[0] + " cannot be pressed (at " + group_ + ")"};
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        } else if (a == "set") {
            if (!atspi_->SetValue(Find(s.args[0]), std::stod(s.args[1])))
                throw Problem{who_ + "'s " + s.args[0] + " takes no value (at " + group_ + ")"};
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
        } else if (a == "selectall") {
            SelectAll(d_);
        } else if (a == "type") {
            TypeText(d_, s.args[0]);
        } else if (a == "key") {
            if (!PressNamedKey(d_, s.args[0]))
                throw Problem{"line " + std::to_string(s.line) + ": no key named " + s.args[0]};
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        } else if (a == "wait") {
            const auto until = std::chrono::steady_clock::now() +
                               std::chrono::milliseconds(std::stol(s.args[0]));
            while (std::chrono::steady_clock::now() < until) {
                Alive("at " + group_);
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
    }

    // What a person reads off the control: a box's text, a list's items one a line, a bar's
    // value, a tick.
    std::string Value(const Ref& r)
    {
        const unsigned role = atspi_->Role(r);
        if (role == kCheckBox || role == kRadioButton)
            return atspi_->Has(r, kChecked) ? kTicked : kNotTicked;
        if (role == kScrollBar || role == kProgressBar || role == kSlider || role == kSpinButton)
            return QString::number(atspi_->Value(r)).toStdString();
        if (role == kList || role == kComboBox) {
            std::string items;
            for (const Ref& c : atspi_->Children(r)) {
                const unsigned itemRole = atspi_->Role(c);
                if (itemRole == kListItem || itemRole == kMenuItem)
                    items += (items.empty() ? "" : "\n") + atspi_->Property(c, "Name").toStdString();
            }
            if (role == kList || !items.empty())
                return items;
        }
        if (role != kLabel) {
            const QDBusMessage reply = atspi_->Call(r, "org.a11y.atspi.Text", "GetText", {0, -1});
            if (reply.type() == QDBusMessage::ReplyMessage)
                return reply.arguments().value(0).toString().toStdString();
        }
        return atspi_->Property(r, "Name").toStdString();
    }

    // The lesson's value once it holds still; the copy's once it shows the lesson's, or what it
    // shows after two seconds.
    template <class F>
    Reading Settled(Reading::Kind kind, const std::string& object, const Reading* want, F value)
    {
        std::string v = value();
        if (want) {
            WaitFor([&] { return (v = value()) == want->value; }, 2000);
        } else {
            for (int i = 0; i < 20; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(150));
                const std::string again = value();
                if (again == v)
                    break;
                v = again;
            }
        }
        Reading r;
        r.kind = kind, r.object = object, r.value = v;
        return r;
    }

    Reading ReadNamed(const std::string& name, const Reading* want)
    {
        const Ref r = Find(name);
        return Settled(Reading::kNamed, name, want, [&] { return Value(r); });
    }

    // The captions of the windows on the screen, in the order the program made them.
    std::string Windows()
    {
        std::string out;
        for (const Ref& w : atspi_->Children(app_))
            if (atspi_->Has(w, kShowing))
                out += (out.empty() ? "" : "\n") + atspi_->Property(w, "Name").toStdString();
        return out;
    }

    std::string Count(const std::string& name)
    {
        int n = 0;
        for (const Ref& c : atspi_->Descendants(app_))
            n += atspi_->Property(c, "Description") == QString::fromStdString(name) &&
                 atspi_->Has(c, kShowing);
        return std::to_string(n);
    }

    // Whether the program ends by itself within five seconds, and how.
    Reading Ended()
    {
        int status = 0;
        Reading r;
        r.kind = Reading::kEnd;
        if (WaitFor([&] { return waitpid(p_.program, &status, WNOHANG) == p_.program; }, 5000)) {
            p_.program = 0;
            r.value = EndedHow(status);
        } else {
            r.value = kStillRuns;
        }
        return r;
    }

    // A message box of the program that is open within `ms`.
    bool OpenBox(Ref& box, int ms)
    {
        const auto opened = [&] {
            Alive("at " + group_);
            for (const Ref& w : atspi_->Children(app_))
                if (atspi_->Role(w) == kAlert && atspi_->Has(w, kShowing)) {
                    box = w;
                    return true;
                }
            return false;
        };
        return WaitFor(opened, ms);
    }

    // The box's text, then Return answers it.
    std::string Answer(const Ref& box)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        std::string text;
        for (const Ref& c : atspi_->Descendants(box))
            if (atspi_->Role(c) == kLabel) {
                const std::string line = atspi_->Property(c, "Name").toStdString();
                if (!line.empty())
                    text += (text.empty() ? "" : "\n") + line;
            }
        PressKey(d_, XKeysymToKeycode(d_, XK_Return));
        const auto closed = [&] { return !atspi_->Has(box, kShowing); };
        if (!WaitFor(closed, 5000))
            throw Problem{who_ + "'s message box stayed open after Return (at " + group_ + ")"};
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        return text;
    }

    // The message box the step opens.
    Reading ReadBox(bool copy)
    {
        Reading r;
        r.kind = Reading::kBox;
        Ref box;
        if (OpenBox(box, 5000))
            r.value = Answer(box);
        else if (copy)
            r.missing = true;
        else
            throw Problem{who_ + " opened no message box (at " + group_ + ")"};
        return r;
    }

    // A message box that opened where the script expects none (an error the handler raised) is
    // read and answered, as the user would, before the value is read.
    std::string UnexpectedBox()
    {
        Ref box;
        return OpenBox(box, 300) ? Answer(box) : std::string();
    }

    std::string who_, group_;
    Processes p_;
    Display* d_ = nullptr;
    Window window_ = 0;
    std::optional<Atspi> atspi_;
    Ref app_;
    std::map<std::string, Ref> found_;
};

std::vector<Reading> PlayOne(const char* who, const std::string& program,
                             const std::string& dir, const std::vector<StepGroup>& groups,
                             const std::vector<Reading>* expected)
{
    if (access(program.c_str(), X_OK) != 0)
        throw Problem{std::string(who) + ": " + program + " is not a program that can be started"};
    struct stat st{};
    if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        throw Problem{std::string(who) + ": the working folder " + dir + " is not a folder"};
    std::fprintf(stderr, "lesson-replay: %s: %s, in %s\n", who, program.c_str(),
                 dir.c_str());
    gWho = who;
    if (!gInterrupted)
        gDeadline = NowMs() + 1000LL * gTimeLimit;
    std::vector<Reading> out;
    {
        Session s(who);
        s.Start(program, dir);
        out = s.Play(groups, expected);
    }
    if (!gInterrupted)
        gDeadline = 0;
    return out;
}

bool ArabicLocale()
{
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (v && *v)
            return std::strncmp(v, "ar", 2) == 0;
    }
    return false;
}

int Main(int argc, char** argv)
{
    bool arabic = ArabicLocale();
    std::string originalDir = ".", mineDir = ".";
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--arabic")
            arabic = true;
        else if (a == "--english")
            arabic = false;
        else if (a == "--original-dir" && hasValue)
            originalDir = argv[++i];
        else if (a == "--mine-dir" && hasValue)
            mineDir = argv[++i];
        else if (a == "--time-limit" && hasValue && std::atoi(argv[i + 1]) > 0)
            gTimeLimit = std::atoi(argv[++i]);
        else if (a.rfind("--", 0) == 0)
            throw Problem{"unknown option or missing value: " + a};
        else
            args.push_back(a);
    }
    if (args.size() != 3)
        throw Problem{"usage: lesson-replay [--arabic|--english] [--original-dir DIR] "
                      "[--mine-dir DIR] [--time-limit SECONDS] STEPS ORIGINAL_PROGRAM "
                      "MINE_PROGRAM"};
    const std::vector<StepGroup> groups = ReadSteps(args[0]);

    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        signal(sig, Interrupted);
    std::thread(Watchdog).detach();
    const std::vector<Reading> lesson = PlayOne("the lesson", args[1], originalDir, groups, nullptr);
    const std::vector<Reading> mine = PlayOne("your copy", args[2], mineDir, groups, &lesson);

    int differences = 0;
    for (std::size_t i = 0; i < lesson.size() && i < mine.size(); ++i) {
        const StepGroup& g = groups[lesson[i].group];
        if (lesson[i].box != mine[i].box) {
            std::printf("%s\n", BoxSentence(g, lesson[i], mine[i], arabic).c_str());
            ++differences;
        }
        if (lesson[i].value != mine[i].value || lesson[i].missing != mine[i].missing) {
            std::printf("%s\n", Sentence(g, lesson[i], mine[i], arabic).c_str());
            ++differences;
        }
    }
    std::fflush(stdout);
    std::fprintf(stderr, "lesson-replay: %d difference(s) in %zu value(s) read\n", differences,
                 lesson.size());
    return differences ? 1 : 0;
}
} // namespace

int main(int argc, char** argv)
{
    // The buses and the programs started are ended by us, also when we are interrupted.
    signal(SIGPIPE, SIG_IGN);
    QCoreApplication qt(argc, argv);
    try {
        return Main(argc, argv);
    } catch (const Problem& p) {
        std::fprintf(stderr, "lesson-replay: %s\n", p.why.c_str());
    } catch (const BadScript& b) {
        std::fprintf(stderr, "lesson-replay: %s\n", b.what());
    } catch (int) {
        // Fail() has said why
    }
    return 2;
}

// Starts add-numbers as a real process on its own Xvfb with openbox, its own D-Bus session bus
// and its own accessibility bus, and reads its window back as a screen reader does, through the
// AT-SPI registry: the window by its caption, the button by its caption, the edit boxes with their
// text, each control with its instance name as description and at its place in the window.
//
// atspi_check PROGRAM
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "xsession.h"

namespace {
// Every process started here, ended at the end whatever happened. The buses run in process
// groups of their own, so that what they start (the accessibility bus, its registry) ends too.
struct Processes {
    pid_t xvfb = 0, wm = 0, sessionBus = 0, a11yLauncher = 0, program = 0;
    std::string runtimeDir;

    ~Processes()
    {
        End(program, false);
        End(wm, false);
        End(a11yLauncher, true);
        End(sessionBus, true);
        End(xvfb, false);
        if (!runtimeDir.empty())
            std::filesystem::remove_all(runtimeDir);
    }
    static void End(pid_t pid, bool group)
    {
        if (pid <= 0)
            return;
        kill(group ? -pid : pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
};

// Starts argv in a process group of its own. With `line`, an argument "FD" names a pipe and the
// first line the program writes to it comes back there.
pid_t SpawnGroup(std::vector<std::string> argv, std::string* line = nullptr)
{
    int fds[2] = {-1, -1};
    if (line && pipe(fds) != 0)
        Fail("no pipe");
    const pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);
        // ends with this test even when the test itself is killed (a time-out)
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // the buses' start-up chatter is noise in a test log; a failure is reported here
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        std::vector<char*> args;
        for (std::string& a : argv) {
            if (line && a == "FD") {
                close(fds[0]);
                a = std::to_string(fds[1]);
            }
            args.push_back(a.data());
        }
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    setpgid(pid, pid);
    if (line) {
        close(fds[1]);
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            *line += c;
        close(fds[0]);
    }
    return pid;
}

// The one remote object kind the registry hands out: a bus name and an object path.
struct Ref {
    QString service;
    QString path;
};

struct Extents {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Extents&) const = default;
};

// Where X has the window's client area on the screen: controls are placed in it.
Extents ClientArea(Display* d, Window w)
{
    Extents e;
    Window child;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &e.x, &e.y, &child);
    XWindowAttributes a;
    XGetWindowAttributes(d, w, &a);
    e.width = a.width, e.height = a.height;
    return e;
}

class Atspi {
  public:
    explicit Atspi(QDBusConnection bus) : bus_(bus) {}

    QDBusMessage Call(const Ref& r, const char* iface, const char* method,
                      const QVariantList& args = {}) const
    {
        QDBusMessage m = QDBusMessage::createMethodCall(r.service, r.path, iface, method);
        m.setArguments(args);
        return bus_.call(m, QDBus::Block, 5000);
    }
    std::vector<Ref> Children(const Ref& r) const
    {
        const QDBusMessage reply = Call(r, "org.a11y.atspi.Accessible", "GetChildren");
        std::vector<Ref> out;
        if (reply.type() != QDBusMessage::ReplyMessage)
            return out;
        const QDBusArgument arg = reply.arguments().value(0).value<QDBusArgument>();
        arg.beginArray();
        while (!arg.atEnd()) {
            Ref c;
            QDBusObjectPath path;
            arg.beginStructure();
            arg >> c.service >> path;
            arg.endStructure();
            c.path = path.path();
            out.push_back(c);
        }
        arg.endArray();
        return out;
    }
    QString Property(const Ref& r, const char* name) const
    {
        const QDBusMessage reply =
            Call(r, "org.freedesktop.DBus.Properties", "Get", {"org.a11y.atspi.Accessible", name});
        return reply.arguments().value(0).value<QDBusVariant>().variant().toString();
    }
    unsigned Role(const Ref& r) const
    {
        return Call(r, "org.a11y.atspi.Accessible", "GetRole").arguments().value(0).toUInt();
    }
    QString Text(const Ref& r) const
    {
        return Call(r, "org.a11y.atspi.Text", "GetText", {0, -1}).arguments().value(0).toString();
    }
    Extents OnScreen(const Ref& r) const
    {
        const unsigned screenCoordinates = 0;
        const QDBusMessage reply =
            Call(r, "org.a11y.atspi.Component", "GetExtents", {screenCoordinates});
        Extents e;
        if (reply.type() != QDBusMessage::ReplyMessage)
            return e;
        const QDBusArgument arg = reply.arguments().value(0).value<QDBusArgument>();
        arg.beginStructure();
        arg >> e.x >> e.y >> e.width >> e.height;
        arg.endStructure();
        return e;
    }

  private:
    QDBusConnection bus_;
};

// Roles as AT-SPI numbers them.
constexpr unsigned kFrame = 23, kPushButton = 43, kText = 61, kWindow = 69, kApplication = 75,
                   kEntry = 79;

QDBusConnection Connect(const std::string& address, const char* name)
{
    QDBusConnection bus = QDBusConnection::connectToBus(QString::fromStdString(address), name);
    if (!bus.isConnected())
        Fail(std::string("cannot connect to the ") + name + " bus at " + address);
    return bus;
}

// Session bus, then the accessibility bus the launcher runs; their addresses go to every process
// started from here on, and nothing of the user's desktop does.
std::string StartBuses(Processes& p, const std::string& display)
{
    char dir[] = "/tmp/atspi-check-XXXXXX";
    if (!mkdtemp(dir))
        Fail("no private runtime folder");
    p.runtimeDir = dir;
    setenv("XDG_RUNTIME_DIR", dir, 1);
    unsetenv("AT_SPI_BUS_ADDRESS");
    setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 1);

    std::string sessionAddress;
    p.sessionBus = SpawnGroup({"dbus-daemon", "--session", "--nofork", "--print-address", "FD"},
                              &sessionAddress);
    if (sessionAddress.empty())
        Fail("the session bus did not start");
    setenv("DBUS_SESSION_BUS_ADDRESS", sessionAddress.c_str(), 1);
    setenv("DISPLAY", display.c_str(), 1);
    p.a11yLauncher = SpawnGroup({"/usr/libexec/at-spi-bus-launcher", "--launch-immediately"});

    // Asking for org.a11y.Bus before the launcher owns it would make the session bus start a
    // second launcher of its own.
    QDBusConnection session = Connect(sessionAddress, "session");
    if (!WaitFor([&] { return session.interface()->isServiceRegistered("org.a11y.Bus").value(); },
                 10000))
        Fail("the accessibility bus launcher did not register");
    const QDBusMessage reply =
        session.call(QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                                                    "GetAddress"),
                     QDBus::Block, 5000);
    const std::string a11yAddress = reply.arguments().value(0).toString().toStdString();
    if (a11yAddress.empty())
        Fail("the accessibility bus has no address");
    // its socket lies in our runtime folder, or it is some other desktop's bus
    if (a11yAddress.find(p.runtimeDir) == std::string::npos)
        Fail("the accessibility bus is not the one started here: " + a11yAddress);
    std::printf("accessibility bus at %s\n", a11yAddress.c_str());
    return a11yAddress;
}

int failures = 0;

void Check(bool ok, const std::string& what)
{
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
    if (!ok)
        ++failures;
}

std::string Show(const Extents& e)
{
    return std::to_string(e.x) + "," + std::to_string(e.y) + " " + std::to_string(e.width) + "x" +
           std::to_string(e.height);
}

struct Expected {
    const char* description;
    const char* name;
    unsigned role;
    const char* text; // nullptr: not an edit box
    Extents place;    // in the window's client area
};

// The controls of the window description.
const Expected kControls[] = {
    {"Edt_No1", "Edt_No1", kText, " ", {176, 80, 121, 21}},
    {"Edt_No2", "Edt_No2", kText, " ", {336, 80, 121, 21}},
    {"Edt_Result", "Edt_Result", kText, " ", {264, 128, 121, 21}},
    {"Btn_Add", "جمع", kPushButton, nullptr, {280, 208, 75, 25}},
};

void CheckControl(const Atspi& atspi, const std::vector<Ref>& children, const Expected& want,
                  int clientX, int clientY)
{
    const std::string who = want.description;
    const Ref* found = nullptr;
    for (const Ref& c : children)
        if (atspi.Property(c, "Description") == want.description)
            found = &c;
    Check(found, who + " is inside the window");
    if (!found)
        return;
    const QString name = atspi.Property(*found, "Name");
    Check(name == want.name, who + " is named \"" + name.toStdString() + "\"");
    const unsigned role = atspi.Role(*found);
    const bool roleOk = role == want.role || (want.role == kText && role == kEntry);
    Check(roleOk, who + " has role " + std::to_string(role));
    if (want.text) {
        const QString text = atspi.Text(*found);
        Check(text == want.text, who + " holds \"" + text.toStdString() + "\"");
    }
    Extents e = atspi.OnScreen(*found);
    e.x -= clientX, e.y -= clientY;
    Check(e == want.place,
          who + " at " + Show(e) + " in the client area (expected " + Show(want.place) + ")");
}

// The application on the registry's desktop whose window bears the caption, and that window.
bool FindApplication(const Atspi& atspi, const QString& caption, Ref& app, Ref& window)
{
    const Ref desktop{"org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"};
    for (const Ref& a : atspi.Children(desktop))
        for (const Ref& w : atspi.Children(a))
            if (atspi.Property(w, "Name") == caption) {
                app = a, window = w;
                return true;
            }
    return false;
}

int Run(const std::string& program, Processes& p)
{
    const std::string display = StartXvfb(p.xvfb);
    Display* d = XOpenDisplay(display.c_str());
    if (!d)
        Fail("cannot open " + display);
    p.wm = Spawn({"sh", "-c", "exec openbox --sm-disable >/dev/null 2>&1"}, display);
    if (!WaitForWindowManager(d, 10000))
        Fail("openbox did not start");
    const std::string a11yAddress = StartBuses(p, display);

    p.program = Spawn({program}, display);
    const std::string caption = "مثال 2";
    Window window = 0;
    if (!WaitFor([&] { return (window = FindWindow(d, caption)) != 0; }, 15000))
        Fail("no window with the caption \"" + caption + "\" appeared");
    const Atspi atspi(Connect(a11yAddress, "accessibility"));
    Ref app, frame;
    if (!WaitFor(
            [&] { return FindApplication(atspi, QString::fromStdString(caption), app, frame); },
            15000))
        Fail("no application on the accessibility bus shows a window named \"" + caption + "\"");
    Check(atspi.Role(app) == kApplication, "the application has role application");
    const unsigned role = atspi.Role(frame);
    Check(role == kFrame || role == kWindow,
          "the window \"" + caption + "\" has role " + std::to_string(role));
    const QString description = atspi.Property(frame, "Description");
    Check(description == "Frm_Main",
          "the window is described as \"" + description.toStdString() + "\"");
    // The library fits the window to its outer size once the frame is known: wait for that.
    Extents w, client;
    const bool same = WaitFor(
        [&] { return (w = atspi.OnScreen(frame)) == (client = ClientArea(d, window)); }, 5000);
    Check(same, "the window covers " + Show(w) +
                    " (its client area on the screen: " + Show(client) + ")");
    XCloseDisplay(d);

    // The controls stand in the window's client area, below its frame.
    std::vector<Ref> children, todo = atspi.Children(frame);
    while (!todo.empty()) {
        const Ref r = todo.back();
        todo.pop_back();
        children.push_back(r);
        for (const Ref& c : atspi.Children(r))
            todo.push_back(c);
    }
    for (const Expected& want : kControls)
        CheckControl(atspi, children, want, client.x, client.y);
    return failures == 0 ? 0 : 1;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: atspi_check PROGRAM\n");
        return 2;
    }
    QCoreApplication qt(argc, argv);
    int code = 1;
    {
        Processes p;
        try {
            code = Run(argv[1], p);
        } catch (int) {
            code = 1;
        }
    }
    if (code == 0)
        std::printf("e2e: %s is read back through AT-SPI\n", argv[1]);
    return code;
}

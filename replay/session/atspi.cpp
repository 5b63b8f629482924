// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QRegularExpression>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// After Qt: Xlib defines names that Qt's headers use.
#include "atspi.h"

// Starts a private session bus and accessibility bus, and inspects and operates accessible objects
// through blocking D-Bus calls. StartBuses records each pid and the runtime folder in Processes,
// then returns the accessibility bus address. Atspi's queries go through Call with a Ref, a
// service name plus an object path, and its tree searches build on Children. Focus and text events
// take another route: two receivers collect signals, which show up once Qt's events are processed,
// so following or recording must be switched on before the events of interest. Teardown ends the
// program first and removes the folder last, after the buses using it have exited.
Processes::~Processes()
{
    End(program, false);
    End(wm, false);
    End(a11yLauncher, true);
    End(sessionBus, true);
    End(xvfb, false);
    if (!runtimeDir.empty())
        std::filesystem::remove_all(runtimeDir);
}

// Asks the process to stop and blocks until it has exited. With group set, pid must lead its own
// process group, as SpawnGroup arranges, so that helpers it launched get the signal too; only the
// leader is waited for.
void Processes::End(pid_t pid, bool group)
{
    // This guard matters beyond skipping what was never started: kill with 0 would signal the
    // caller's own group, and with -1 nearly every process the user owns.
    if (pid <= 0)
        return;
    kill(group ? -pid : pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

namespace {
// Starts argv in a process group of its own. With `line`, an argument "FD" names a pipe and the
// first line the program writes to it comes back there.
pid_t SpawnGroup(std::vector<std::string> argv, std::string* line = nullptr)
{
    int fds[2] = {-1, -1};
    if (line && pipe(fds) != 0)
        Fail("no pipe");
    const pid_t pid = fork();
    if (pid == 0) {
        // Parent and child both set the group, since either may run first after fork; whichever
        // comes second changes nothing, and a later kill of -pid finds the group.
        setpgid(0, 0);
        // ends with this test even when the test itself is killed (a time-out)
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // the buses' start-up chatter is noise in a test log; a failure is reported here
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        std::vector<char*> args;
        for (std::string& a : argv) {
            // With a pipe of descriptors 5 and 6, "FD" becomes "6". The write end stays open
            // across exec, which is how the program can write to it. The replacement must precede
            // a.data(), because assigning may move the string's buffer.
            if (line && a == "FD") {
                close(fds[0]);
                a = std::to_string(fds[1]);
            }
            args.push_back(a.data());
        }
        args.push_back(nullptr);
        execvp(args[0], args.data());
        // Reached only when execvp fails. _exit skips the exit handlers and stdio buffers
        // inherited from the parent; the pipe then closes, so a caller waiting for a line gets an
        // empty string.
        _exit(127);
    }
    setpgid(pid, pid);
    if (line) {
        // The parent must drop its own write end, or read would never see end of file and would
        // hang when the child dies without printing a line.
        close(fds[1]);
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            *line += c;
        close(fds[0]);
    }
    return pid;
}

} // namespace

// Where X has the window's client area on the screen: controls are placed in it.
Extents ClientArea(Display* d, Window w)
{
    Extents e;
    Window child;
    // Maps the window's own origin (0, 0) to root coordinates, so the position holds however
    // deeply a window manager has nested the window in frames.
    XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &e.x, &e.y, &child);
    XWindowAttributes a;
    XGetWindowAttributes(d, w, &a);
    e.width = a.width, e.height = a.height;
    return e;
}

QDBusMessage Atspi::Call(const Ref& r, const char* iface, const char* method,
                         const QVariantList& args) const
{
    QDBusMessage m = QDBusMessage::createMethodCall(r.service, r.path, iface, method);
    m.setArguments(args);
    // Waits at most 5000 ms. A failure comes back as a message of another type than ReplyMessage,
    // which callers check where a default could be mistaken for an answer.
    return bus_.call(m, QDBus::Block, 5000);
}

// Returns the direct children, or an empty list when the call fails, so a vanished object looks
// the same as a leaf.
std::vector<Ref> Atspi::Children(const Ref& r) const
{
    const QDBusMessage reply = Call(r, "org.a11y.atspi.Accessible", "GetChildren");
    std::vector<Ref> out;
    if (reply.type() != QDBusMessage::ReplyMessage)
        return out;
    // The reply is an array of (service, path) structures, which Qt leaves undecoded. The argument
    // has to be const: that selects the reading overloads of beginArray and beginStructure instead
    // of the writing ones.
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

// Walks the tree with an explicit stack, leaving out r itself. The last child is taken first: for
// children A and B, B and its whole subtree come before A. The searches below return their first
// match in this order.
std::vector<Ref> Atspi::Descendants(const Ref& r) const
{
    std::vector<Ref> out, todo = Children(r);
    while (!todo.empty()) {
        const Ref c = todo.back();
        todo.pop_back();
        out.push_back(c);
        for (const Ref& g : Children(c))
            todo.push_back(g);
    }
    return out;
}

// Reads a string property of the Accessible interface. The value arrives wrapped in a D-Bus
// variant, hence the double unpacking; a failed call ends as an empty string.
QString Atspi::Property(const Ref& r, const char* name) const
{
    const QDBusMessage reply =
        Call(r, "org.freedesktop.DBus.Properties", "Get", {"org.a11y.atspi.Accessible", name});
    return reply.arguments().value(0).value<QDBusVariant>().variant().toString();
}

unsigned Atspi::Role(const Ref& r) const
{
    return Call(r, "org.a11y.atspi.Accessible", "GetRole").arguments().value(0).toUInt();
}

QString Atspi::Text(const Ref& r) const
{
    // The range 0 to -1 asks for the whole text, -1 standing for its end.
    return Call(r, "org.a11y.atspi.Text", "GetText", {0, -1}).arguments().value(0).toString();
}

Extents Atspi::OnScreen(const Ref& r) const
{
    // Unsigned on purpose: Qt derives the D-Bus type from the C++ type, and GetExtents takes an
    // unsigned coordinate type, where a plain 0 would be sent as a signed integer.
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

unsigned long long Atspi::States(const Ref& r) const
{
    const QDBusMessage reply = Call(r, "org.a11y.atspi.Accessible", "GetState");
    if (reply.type() != QDBusMessage::ReplyMessage)
        return 0;
    const QDBusArgument arg = reply.arguments().value(0).value<QDBusArgument>();
    unsigned long long bits = 0;
    arg.beginArray();
    for (int word = 0; !arg.atEnd(); ++word) {
        quint32 w = 0;
        arg >> w;
        // The first word holds bits 0 to 31, the second bits 32 to 63: words 1 and 2 give
        // 0x200000001. Further words are read, to advance the loop, but dropped.
        if (word < 2)
            bits |= static_cast<unsigned long long>(w) << (32 * word);
    }
    arg.endArray();
    return bits;
}

double Atspi::Value(const Ref& r, const char* which) const
{
    const QDBusMessage reply =
        Call(r, "org.freedesktop.DBus.Properties", "Get", {"org.a11y.atspi.Value", which});
    if (reply.type() != QDBusMessage::ReplyMessage)
        return -1e9;
    return reply.arguments().value(0).value<QDBusVariant>().variant().toDouble();
}

bool Atspi::SetValue(const Ref& r, double value) const
{
    // Set expects a variant, so the number is wrapped in QDBusVariant. Success means the call was
    // answered; read the value back to learn what the control made of it.
    const QDBusMessage reply =
        Call(r, "org.freedesktop.DBus.Properties", "Set",
             {"org.a11y.atspi.Value", "CurrentValue", QVariant::fromValue(QDBusVariant(value))});
    return reply.type() == QDBusMessage::ReplyMessage;
}

bool Atspi::DoAction(const Ref& r) const
{
    // Runs the object's first action, index 0. True needs both a reply and the object's own report
    // of success.
    const QDBusMessage reply = Call(r, "org.a11y.atspi.Action", "DoAction", {0});
    return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool();
}

void Atspi::Dump(const Ref& r, int depth) const
{
    for (const Ref& c : Children(r)) {
        std::printf("     %*s%u \"%s\" (%s) states %llx\n", depth * 2, "", Role(c),
                    Property(c, "Name").toUtf8().constData(),
                    Property(c, "Description").toUtf8().constData(), States(c));
        // Bounds the recursion: started at depth 0, it prints levels 0 to 6, indented two spaces
        // per level.
        if (depth < 6)
            Dump(c, depth + 1);
    }
}

class FocusFollower : public QObject {
    Q_OBJECT
  public:
    Ref last;
  public Q_SLOTS:
    void StateChanged(const QDBusMessage& m)
    {
        const QVariantList a = m.arguments();
        // Only gaining focus (detail 1) is stored. A loss carries 0 and is ignored, so last keeps
        // the previous object until another one gains focus.
        if (a.value(0).toString() == "focused" && a.value(1).toInt() == 1)
            last = {m.service(), m.path()};
    }
};

void Atspi::FollowFocus() const
{
    if (follower_)
        return;
    follower_ = new FocusFollower;
    // Empty service and path match every sender. The copy of bus_ shares the same underlying
    // connection and is needed because connect is not const while this method is.
    QDBusConnection(bus_).connect(QString(), QString(), "org.a11y.atspi.Event.Object",
                                  "StateChanged", follower_, SLOT(StateChanged(QDBusMessage)));
    // Subscribing locally is not enough: the registry is told of the interest too, as applications
    // may hold back events that nobody registered for.
    Call({"org.a11y.atspi.Registry", "/org/a11y/atspi/registry"}, "org.a11y.atspi.Registry",
         "RegisterEvent", {"object:state-changed:focused"});
}

// Every text event and property change that reaches this client, with its value as text.
class EventRecorder : public QObject {
    Q_OBJECT
  public:
    std::vector<Atspi::Event> events;
  public Q_SLOTS:
    void Arrived(const QDBusMessage& m)
    {
        const QVariantList a = m.arguments();
        Atspi::Event e;
        e.member = m.member();
        e.path = m.path();
        e.detail = a.value(0).toString();
        e.detail1 = a.value(1).toInt();
        e.detail2 = a.value(2).toInt();
        QVariant data = a.value(3).value<QDBusVariant>().variant();
        // Values that are not strings are recorded as empty text, while the event itself is kept
        // with its member, path and details.
        e.data = data.typeId() == QMetaType::QString ? data.toString() : QString();
        events.push_back(e);
    }
};

void Atspi::RecordTextEvents() const
{
    if (recorder_)
        return;
    recorder_ = new EventRecorder;
    for (const char* member : {"TextChanged", "TextCaretMoved", "TextSelectionChanged",
                               "TextAttributesChanged", "PropertyChange"})
        QDBusConnection(bus_).connect(QString(), QString(), "org.a11y.atspi.Event.Object", member,
                                      recorder_, SLOT(Arrived(QDBusMessage)));
    for (const char* event :
         {"object:text-changed", "object:text-caret-moved", "object:text-selection-changed",
          "object:text-attributes-changed", "object:property-change"})
        Call({"org.a11y.atspi.Registry", "/org/a11y/atspi/registry"}, "org.a11y.atspi.Registry",
             "RegisterEvent", {event});
}

std::vector<Atspi::Event> Atspi::RecordedEvents() const
{
    // Delivers signals still queued for the receiver. The list is returned as a copy and never
    // cleared, so successive calls return the earlier events again.
    QCoreApplication::processEvents();
    return recorder_ ? recorder_->events : std::vector<Event>{};
}

Ref Atspi::Focused() const
{
    QCoreApplication::processEvents();
    return follower_ ? follower_->last : Ref{};
}

// Looks exactly two levels below the desktop, applications and then their windows, for a title
// equal to caption. app and window are left untouched when nothing matches.
bool Atspi::FindApplication(const QString& caption, Ref& app, Ref& window) const
{
    const Ref desktop{"org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"};
    for (const Ref& a : Children(desktop))
        for (const Ref& w : Children(a))
            if (Property(w, "Name") == caption) {
                app = a, window = w;
                return true;
            }
    return false;
}

bool Atspi::FindDescribed(const Ref& r, const QString& description, Ref& found) const
{
    for (const Ref& c : Descendants(r))
        if (Property(c, "Description") == description) {
            found = c;
            return true;
        }
    return false;
}

// Role 0 accepts any role. The pattern may match anywhere in the name, so "Save" also finds "Save
// as"; anchor it for an exact match.
bool Atspi::FindNamed(const Ref& r, unsigned role, const QString& pattern, Ref& found) const
{
    const QRegularExpression re(pattern);
    for (const Ref& c : Descendants(r))
        if ((role == 0 || Role(c) == role) && re.match(Property(c, "Name")).hasMatch()) {
            found = c;
            return true;
        }
    return false;
}

QDBusConnection Connect(const std::string& address, const char* name)
{
    // Qt keeps connections by name and hands back the existing one when a name is reused, whatever
    // the address, so each bus needs a distinct name.
    QDBusConnection bus = QDBusConnection::connectToBus(QString::fromStdString(address), name);
    if (!bus.isConnected())
        Fail(std::string("cannot connect to the ") + name + " bus at " + address);
    return bus;
}

// Session bus, then the accessibility bus the launcher runs; their addresses go to every process
// started from here on, and nothing of the user's desktop does.
std::string StartBuses(Processes& p, const std::string& display)
{
    // A writable array, because mkdtemp replaces the X characters in place.
    char dir[] = "/tmp/atspi-check-XXXXXX";
    if (!mkdtemp(dir))
        Fail("no private runtime folder");
    p.runtimeDir = dir;
    setenv("XDG_RUNTIME_DIR", dir, 1);
    unsetenv("AT_SPI_BUS_ADDRESS");
    setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 1);

    std::string sessionAddress;
    // Returns once the bus has printed its address, so it is ready for clients. With --nofork the
    // recorded pid stays that of the daemon itself, which End relies on.
    p.sessionBus = SpawnGroup({"dbus-daemon", "--session", "--nofork", "--print-address", "FD"},
                              &sessionAddress);
    if (sessionAddress.empty())
        Fail("the session bus did not start");
    // Must be set before the launcher is spawned, as a child receives its environment at the fork.
    setenv("DBUS_SESSION_BUS_ADDRESS", sessionAddress.c_str(), 1);
    setenv("DISPLAY", display.c_str(), 1);
    p.a11yLauncher = SpawnGroup({"/usr/libexec/at-spi-bus-launcher", "--launch-immediately"});

    // Asking for org.a11y.Bus before the launcher owns it would make the session bus start a
    // second launcher of its own.
    // named after its folder: each session started by one process has a connection of its own
    QDBusConnection session = Connect(sessionAddress, ("session " + p.runtimeDir).c_str());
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
    std::fprintf(stderr, "accessibility bus at %s\n", a11yAddress.c_str());
    return a11yAddress;
}

#include "atspi.moc"

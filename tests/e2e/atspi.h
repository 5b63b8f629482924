#pragma once
// A private D-Bus session bus and accessibility bus for one test, and a reader of the AT-SPI tree
// that a screen reader sees: objects by role, name, description, text and place on the screen.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "xsession.h"

// Every process started for a test, ended at the end whatever happened. The buses run in process
// groups of their own, so that what they start (the accessibility bus, its registry) ends too.
struct Processes {
    pid_t xvfb = 0, wm = 0, sessionBus = 0, a11yLauncher = 0, program = 0;
    std::string runtimeDir;
    ~Processes();
    static void End(pid_t pid, bool group);
};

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
Extents ClientArea(Display* d, Window w);

class Atspi {
  public:
    explicit Atspi(QDBusConnection bus) : bus_(bus) {}
    QDBusMessage Call(const Ref& r, const char* iface, const char* method,
                      const QVariantList& args = {}) const;
    std::vector<Ref> Children(const Ref& r) const;
    // Every object below r, r's children first.
    std::vector<Ref> Descendants(const Ref& r) const;
    QString Property(const Ref& r, const char* name) const;
    unsigned Role(const Ref& r) const;
    QString Text(const Ref& r) const;
    Extents OnScreen(const Ref& r) const;
    // The application on the registry's desktop whose window bears the caption, and that window.
    bool FindApplication(const QString& caption, Ref& app, Ref& window) const;
    // The object below r whose description (the instance name) is the given one.
    bool FindDescribed(const Ref& r, const QString& description, Ref& found) const;

  private:
    QDBusConnection bus_;
};

// Roles as AT-SPI numbers them.
constexpr unsigned kFrame = 23, kPushButton = 43, kText = 61, kWindow = 69, kApplication = 75,
                   kEntry = 79;

QDBusConnection Connect(const std::string& address, const char* name);
// Session bus, then the accessibility bus the launcher runs; their addresses go to every process
// started from here on, and nothing of the user's desktop does. Returns the accessibility bus.
std::string StartBuses(Processes& p, const std::string& display);

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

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
    // The object's states as AT-SPI numbers them (kChecked...), one bit each.
    unsigned long long States(const Ref& r) const;
    bool Has(const Ref& r, unsigned state) const { return States(r) >> state & 1; }
    // The Value interface of scroll and progress bars; Set answers whether the object took it.
    double Value(const Ref& r, const char* which = "CurrentValue") const;
    bool SetValue(const Ref& r, double value) const;
    // Runs the object's first action (a press, a menu item's choice).
    bool DoAction(const Ref& r) const;
    // Asks the registry to send focus changes, and from then on keeps the last object that took
    // the focus: a screen reader finds a context menu so, as it is no child of the application.
    void FollowFocus() const;
    Ref Focused() const;
    // Asks the registry to send the text events of every object (text changed, caret moved,
    // selection changed) and the property changes, and from then on keeps each one that comes:
    // what any client of the bus could log.
    void RecordTextEvents() const;
    struct Event {
        QString member; // TextChanged, TextCaretMoved, ...
        QString path;   // the object that sent it
        QString detail; // "insert", "delete", a property's name
        int detail1 = 0, detail2 = 0;
        QString data; // the event's value, as text where it holds one
    };
    std::vector<Event> RecordedEvents() const;
    // Every object below r, with its name, role and description, one a line: a failing check
    // shows what the bus holds.
    void Dump(const Ref& r, int depth = 0) const;
    // The application on the registry's desktop whose window bears the caption, and that window.
    bool FindApplication(const QString& caption, Ref& app, Ref& window) const;
    // The object below r whose description (the instance name) is the given one.
    bool FindDescribed(const Ref& r, const QString& description, Ref& found) const;
    // The first object below r with the role (any for 0) and a name that the pattern matches.
    bool FindNamed(const Ref& r, unsigned role, const QString& pattern, Ref& found) const;

  private:
    QDBusConnection bus_;
    mutable class FocusFollower* follower_ = nullptr;
    mutable class EventRecorder* recorder_ = nullptr;
};

// Roles as AT-SPI numbers them.
constexpr unsigned kAlert = 2, kCheckBox = 7, kComboBox = 11, kFiller = 20, kFrame = 23, kImage = 27,
                   kInternalFrame = 28, kLabel = 29, kList = 31, kListItem = 32, kMenu = 33,
                   kMenuBar = 34, kMenuItem = 35, kPanel = 39, kPasswordText = 40, kPopupMenu = 41,
                   kProgressBar = 42, kPushButton = 43, kRadioButton = 44, kScrollBar = 48,
                   kSlider = 51, kSpinButton = 52, kText = 61, kWindow = 69, kApplication = 75, kEntry = 79;
// States as AT-SPI numbers them: bit n of GetState's set.
constexpr unsigned kActive = 1, kChecked = 4, kEditable = 7, kEnabled = 8, kFocusable = 11,
                   kFocused = 12, kMultiSelectable = 18, kSelectable = 22, kSelected = 23,
                   kSensitive = 24, kShowing = 25, kVisible = 30, kIndeterminate = 32,
                   kCheckable = 41;

QDBusConnection Connect(const std::string& address, const char* name);
// Session bus, then the accessibility bus the launcher runs; their addresses go to every process
// started from here on, and nothing of the user's desktop does. Returns the accessibility bus.
std::string StartBuses(Processes& p, const std::string& display);

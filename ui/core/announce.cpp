// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "ui/core/announce.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <string>

#include "ui/core/dispatch.h"
#include "ui/private/qtbridge.h"

namespace {
const char* kAnnouncer = "lessonAnnouncer";
const char* kSpoken = "lessonAnnounced";
// A list that a loop fills is spoken by its first lines and its count, not line by line.
constexpr std::size_t kSpokenLines = 20;

struct Change {
    QPointer<QWidget> widget;
    bool list = false;
    bool caption = false;       // a button's caption, announced while it has the focus
    Text shown;                 // an edit box's text, a label's or a panel's caption
    std::optional<Text> before; // what it showed when the handler began
    std::vector<Text> added;    // a list's lines added by the handler
    Integer count = 0;          // a list's lines after the handler
};

std::vector<Change>& Pending()
{
    static std::vector<Change> pending;
    return pending;
}

Change* ChangeOf(QWidget* w)
{
    if (!w || !InHandler())
        return nullptr;
    for (Change& c : Pending())
        if (c.widget == w)
            return &c;
    Change fresh;
    fresh.widget = w;
    Pending().push_back(fresh);
    return &Pending().back();
}

// Shown as a notification, Orca and other screen readers speak the object's name at once.
QAccessibleInterface* AccessibleAnnouncer(const QString&, QObject* object)
{
    if (object && object->isWidgetType() && object->property(kAnnouncer).toBool())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

// One invisible announcer per window, a child of its top-level widget.
QWidget* AnnouncerOf(QWidget* window, bool create)
{
    for (QObject* o : window->children())
        if (o->property(kAnnouncer).toBool())
            return static_cast<QWidget*>(o);
    if (!create)
        return nullptr;
    static const bool installed = (QAccessible::installFactory(AccessibleAnnouncer), true);
    (void)installed;
    auto* w = new QWidget;
    w->setProperty(kAnnouncer, true);
    w->setObjectName("announcement");
    w->setFocusPolicy(Qt::NoFocus);
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    w->setParent(window);
    w->setGeometry(0, 0, 1, 1);
    w->hide();
    return w;
}

Text Spoken(const Change& c)
{
    if (!c.list)
        return c.shown;
    Text out;
    const std::size_t n = std::min(c.added.size(), kSpokenLines);
    for (std::size_t i = 0; i < n; ++i)
        out += c.added[i] + "\n";
    if (c.added.size() > n)
        out += "...\n";
    return out + "(" + std::to_string(c.count) + ")";
}

void Announce(QWidget* window, const Text& text)
{
    QWidget* announcer = AnnouncerOf(window, true);
    QStringList spoken = announcer->property(kSpoken).toStringList();
    spoken.append(ToQString(text));
    announcer->setProperty(kSpoken, spoken.mid(std::max<qsizetype>(0, spoken.size() - 50)));
    announcer->setAccessibleName(ToQString(text));
    // Hiding and showing again tells the screen reader that a new notification appeared.
    announcer->hide();
    announcer->show();
    announcer->lower();
}
} // namespace

void NoteShownText(QWidget* control, const Text& before, const Text& shown)
{
    if (Change* c = ChangeOf(control)) {
        if (!c->before)
            c->before = before;
        c->shown = shown;
    }
}

void NoteCaption(QWidget* button, const Text& caption)
{
    if (Change* c = ChangeOf(button)) {
        c->caption = true;
        c->shown = caption;
    }
}

void NoteLineAdded(QWidget* list, const Text& line, Integer count)
{
    if (Change* c = ChangeOf(list)) {
        c->list = true;
        if (c->added.size() <= kSpokenLines)
            c->added.push_back(line);
        c->count = count;
    }
}

void NoteLinesCleared(QWidget* list)
{
    if (Change* c = ChangeOf(list)) {
        c->list = true;
        c->added.clear();
        c->count = 0;
    }
}

void NoteLineCount(QWidget* list, Integer count)
{
    if (Change* c = ChangeOf(list)) {
        c->list = true;
        c->count = count;
    }
}

namespace {
// What the focused control speaks of itself as it changes: a scroll bar its position.
QString FocusedValue()
{
    QWidget* focused = QApplication::focusWidget();
    QAccessibleInterface* a = focused ? QAccessible::queryAccessibleInterface(focused) : nullptr;
    QAccessibleValueInterface* value = a ? a->valueInterface() : nullptr;
    return value ? value->currentValue().toString() : QString();
}

bool Heard(const Change& c, const QString& focusedValue)
{
    QWidget* w = c.widget;
    // A hidden control says nothing; the focused one is read by the screen reader itself, all
    // but a button's new caption.
    if (!w || !w->isVisible() || !w->window()->isVisible() || w->hasFocus() != c.caption)
        return false;
    const QString spoken = ToQString(Spoken(c)).trimmed();
    if (spoken.isEmpty() || spoken == focusedValue)
        return false;
    return focusedValue.isEmpty() || c.list || c.shown != c.before;
}
} // namespace

void AnnounceNotedChanges()
{
    std::vector<Change> now;
    now.swap(Pending());
    const QString focusedValue = FocusedValue();
    // One notification per window: a screen reader reads a notification's text when it comes to
    // it, so a second one shown at once would be read with the later text only.
    std::vector<std::pair<QWidget*, Text>> windows;
    for (const Change& c : now) {
        if (!Heard(c, focusedValue))
            continue;
        QWidget* window = c.widget->window();
        auto it = std::find_if(windows.begin(), windows.end(),
                               [&](const auto& w) { return w.first == window; });
        if (it == windows.end())
            windows.emplace_back(window, Spoken(c));
        else
            it->second += "\n" + Spoken(c);
    }
    for (const auto& [window, text] : windows)
        Announce(window, text);
}

std::vector<Text> AnnouncementsIn(QWidget* window)
{
    std::vector<Text> out;
    if (QWidget* announcer = AnnouncerOf(window, false))
        for (const QString& s : announcer->property(kSpoken).toStringList())
            out.push_back(FromQString(s));
    return out;
}

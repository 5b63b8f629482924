// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// Starts a lesson program as a real process on its own Xvfb with openbox, its own D-Bus session
// bus and its own accessibility bus, and reads its window back as a screen reader does, through
// the AT-SPI registry: each control by its instance name (the description) with its caption as
// name, its role, its states, its value and its items; the menus by their captions; and what a
// screen reader can do through the bus (press, check, set a scroll bar) with the program's answer.
//
// atspi_check PROGRAM
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <X11/extensions/XTest.h>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "atspi.h"

namespace {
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

std::string Utf8(const QString& s)
{
    return s.toStdString();
}

// One program's window as the bus shows it, and what a check can do with it.
class Reader {
  public:
    Reader(const Atspi& atspi, Display* d, Ref app, Ref frame, Extents client)
        : atspi(atspi), d_(d), app(app), frame(frame), client(client)
    {
    }

    // The control described by its instance name; a check fails when there is none.
    bool Find(const char* description, Ref& found) const
    {
        const bool ok = atspi.FindDescribed(frame, description, found);
        Check(ok, std::string(description) + " is inside the window");
        return ok;
    }

    // A control with its name, role and states: `on` must all be set, `off` none.
    Ref Expect(const char* description, const QString& name, unsigned role,
               std::initializer_list<unsigned> on = {kEnabled},
               std::initializer_list<unsigned> off = {}) const
    {
        Ref r;
        if (!Find(description, r))
            return r;
        const std::string who = description;
        const QString got = atspi.Property(r, "Name");
        Check(got == name,
              who + " is named \"" + Utf8(got) + "\" (expected \"" + Utf8(name) + "\")");
        const unsigned gotRole = atspi.Role(r);
        Check(gotRole == role, who + " has role " + std::to_string(gotRole) + " (expected " +
                                   std::to_string(role) + ")");
        const unsigned long long states = atspi.States(r);
        for (unsigned s : on)
            Check(states >> s & 1, who + " has state " + std::to_string(s));
        for (unsigned s : off)
            Check(!(states >> s & 1), who + " has not state " + std::to_string(s));
        return r;
    }

    // The names of the objects of the role below r, in the order of the tree.
    std::vector<QString> Items(const Ref& r, unsigned role) const
    {
        std::vector<QString> out;
        Collect(r, role, out);
        return out;
    }
    void ExpectItems(const Ref& r, unsigned role, const std::vector<QString>& want,
                     const std::string& who) const
    {
        const std::vector<QString> got = Items(r, role);
        std::string shown;
        for (const QString& s : got)
            shown += " \"" + Utf8(s) + "\"";
        Check(got == want, who + " holds the items" + shown);
    }
    // The first object below r of the role with the name; empty service when none.
    Ref Named(const Ref& r, unsigned role, const QString& name) const
    {
        for (const Ref& c : atspi.Descendants(r))
            if (atspi.Role(c) == role && atspi.Property(c, "Name") == name)
                return c;
        return {};
    }

    void Press(const Ref& r, const std::string& who) const
    {
        Check(atspi.DoAction(r), who + " is pressed through the bus");
    }
    bool SetText(const Ref& r, const QString& text) const
    {
        const QDBusMessage reply =
            atspi.Call(r, "org.a11y.atspi.EditableText", "SetTextContents", {text});
        return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool();
    }
    // Waits until the control's text (an edit box) or name (a label) is the given one.
    void ExpectSoon(const char* description, const QString& want, bool byName) const
    {
        Ref r;
        if (!Find(description, r))
            return;
        QString got;
        WaitFor([&] { return (got = byName ? atspi.Property(r, "Name") : atspi.Text(r)) == want; },
                5000);
        Check(got == want, std::string(description) + " then shows \"" + Utf8(got) +
                               "\" (expected \"" + Utf8(want) + "\")");
    }
    // A right click at a place of the window's client area, as a user's mouse makes it.
    void RightClick(int x, int y) const
    {
        XTestFakeMotionEvent(d_, -1, client.x + x, client.y + y, 0);
        XTestFakeButtonEvent(d_, 3, True, 0);
        XTestFakeButtonEvent(d_, 3, False, 0);
        XFlush(d_);
    }
    void Click(int x, int y) const
    {
        XTestFakeMotionEvent(d_, -1, client.x + x, client.y + y, 0);
        XTestFakeButtonEvent(d_, 1, True, 0);
        XTestFakeButtonEvent(d_, 1, False, 0);
        XFlush(d_);
    }
    bool Focus(const Ref& r) const
    {
        const QDBusMessage reply = atspi.Call(r, "org.a11y.atspi.Component", "GrabFocus");
        return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool();
    }
    void Key(const char* keysym, bool shift = false) const
    {
        PressKey(d_, XKeysymToKeycode(d_, XStringToKeysym(keysym)), shift);
    }
    // Types Latin letters and digits key by key, capitals with Shift, as a user does.
    void Type(const std::string& text) const
    {
        for (const char c : text) {
            const char lower[2] = {static_cast<char>(std::tolower(c)), 0};
            Key(lower, std::isupper(static_cast<unsigned char>(c)) != 0);
        }
    }
    // The items of the menu bar, and of their menus, by caption.
    void ExpectMenuBar(const std::vector<QString>& want) const
    {
        Ref bar;
        for (const Ref& c : atspi.Descendants(frame))
            if (atspi.Role(c) == kMenuBar)
                bar = c;
        Check(!bar.service.isEmpty(), "the window has a menu bar");
        if (!bar.service.isEmpty())
            ExpectItems(bar, kMenuItem, want, "the menu bar");
    }
    // A right click on the window's free surface opens its context menu with these items. The
    // menu is no child of the application: as a screen reader does, the check follows the focus
    // into it (Down takes it to the first item) and reads the item's menu.
    void ExpectContextMenu(int x, int y, const std::vector<QString>& want) const
    {
        RightClick(x, y);
        Ref item;
        WaitFor(
            [&] {
                Key("Down");
                item = atspi.Focused();
                return !item.service.isEmpty() && atspi.Role(item) == kMenuItem;
            },
            5000);
        Check(!item.service.isEmpty() && atspi.Role(item) == kMenuItem,
              "a right click opens a context menu whose first item takes the focus");
        if (item.service.isEmpty())
            return;
        const QDBusMessage reply = atspi.Call(item, "org.freedesktop.DBus.Properties", "Get",
                                              {"org.a11y.atspi.Accessible", "Parent"});
        Ref menu;
        const QDBusArgument arg =
            reply.arguments().value(0).value<QDBusVariant>().variant().value<QDBusArgument>();
        QDBusObjectPath path;
        arg.beginStructure();
        arg >> menu.service >> path;
        arg.endStructure();
        menu.path = path.path();
        Check(atspi.Role(menu) == kPopupMenu, "the focused item lies in a popup menu");
        ExpectItems(menu, kMenuItem, want, "the context menu");
        Key("Escape");
    }

    const Atspi& atspi;

  private:
    void Collect(const Ref& r, unsigned role, std::vector<QString>& out) const
    {
        for (const Ref& c : atspi.Children(r)) {
            if (atspi.Role(c) == role)
                out.push_back(atspi.Property(c, "Name"));
            Collect(c, role, out);
        }
    }
    Display* d_;

  public:
    Ref app, frame;
    Extents client;
};

QString Q(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// The edit boxes with their text and the button, each at its place in the client area.
void AddNumbers(const Reader& r)
{
    struct Placed {
        const char* description;
        const char* name;
        unsigned role;
        const char* text; // nullptr: not an edit box
        Extents place;
    };
    const Placed controls[] = {
        {"Edt_No1", "Edt_No1", kText, " ", {176, 80, 121, 21}},
        {"Edt_No2", "Edt_No2", kText, " ", {336, 80, 121, 21}},
        {"Edt_Result", "Edt_Result", kText, " ", {264, 128, 121, 21}},
        {"Btn_Add", "جمع", kPushButton, nullptr, {280, 208, 75, 25}},
    };
    for (const Placed& want : controls) {
        const Ref c = r.Expect(want.description, Q(want.name), want.role);
        if (c.service.isEmpty())
            continue;
        const std::string who = want.description;
        if (want.text) {
            const QString text = r.atspi.Text(c);
            Check(text == want.text, who + " holds \"" + Utf8(text) + "\"");
        }
        Extents e = r.atspi.OnScreen(c);
        e.x -= r.client.x, e.y -= r.client.y;
        Check(e == want.place,
              who + " at " + Show(e) + " in the client area (expected " + Show(want.place) + ")");
    }
}

// Pictures and shapes as images, the multi-selection list with its items as children.
void ControlsTour(const Reader& r)
{
    r.Expect("Img", "Img", kImage);
    r.Expect("Shp", "Shp", kImage);
    r.Expect("Btn_lp", Q("فتح صورة"), kPushButton);
    const Ref list = r.Expect("Lst_Add", "Lst_Add", kList, {kEnabled, kFocusable, kFocused});
    r.Expect("Lst_Del", "Lst_Del", kList, {kEnabled}, {kFocused});
    Ref edit, add;
    if (!r.Find("Edt_Txt", edit) || !r.Find("Btn_Add", add) || list.service.isEmpty())
        return;
    // A press through the bus is a click shown on the button: each comes a moment later.
    std::size_t count = 0;
    for (const char* word : {"abc", "xyz"}) {
        Check(r.SetText(edit, word), std::string("the text box takes \"") + word + "\"");
        r.Press(add, "Btn_Add");
        ++count;
        WaitFor([&] { return r.Items(list, kListItem).size() == count; }, 5000);
    }
    r.ExpectItems(list, kListItem, {"abc", "xyz"}, "Lst_Add");
    // Each added item is selected as well, and the earlier ones stay so: several at once.
    for (const char* word : {"abc", "xyz"}) {
        const Ref item = r.Named(list, kListItem, word);
        Check(!item.service.isEmpty() && r.atspi.Has(item, kSelectable) &&
                  r.atspi.Has(item, kSelected),
              std::string("the item \"") + word + "\" is selected");
    }
}

// Check boxes, a grayed one, the radio group with its buttons as children, the combo box's items.
void Choices(const Reader& r)
{
    r.Expect("GpB_Adv", Q("من مميزات دلفي"), kPanel);
    r.Expect("ChB_OOP", Q("كائنية "), kCheckBox, {kEnabled}, {kChecked});
    const Ref cs = r.Expect("ChB_CS", Q("علوم حاسوب"), kCheckBox, {kEnabled}, {kChecked});
    const Ref group = r.Expect("RG_MS", Q("الحالة الاجتماعيه"), kPanel);
    r.Expect("Rb_IS", Q("نظم معلومات"), kRadioButton, {kEnabled}, {kChecked});
    const Ref combo = r.Expect("CbB", "CbB", kComboBox, {kEnabled, kFocused});
    if (!combo.service.isEmpty())
        r.ExpectItems(combo, kListItem, {Q("الاول"), Q("الثالث"), Q("الثاني")}, "CbB");
    if (!group.service.isEmpty()) {
        r.ExpectItems(group, kRadioButton, {Q("عازب"), Q("متزوج"), Q("مطلق")}, "RG_MS");
        const Ref married = r.Named(group, kRadioButton, Q("متزوج"));
        Ref button;
        if (!married.service.isEmpty() && r.Find("Btn_MS", button)) {
            r.Press(married, "the group's second button");
            Check(WaitFor([&] { return r.atspi.Has(married, kChecked); }, 5000),
                  "the group's second button is then checked");
            r.Press(button, "Btn_MS");
            r.ExpectSoon("Edt_MS", Q("متزوج الله يعينه"), false);
        }
    }
    Ref button;
    if (cs.service.isEmpty() || !r.Find("Btn_CS", button))
        return;
    // The bus's own action on a check box only toggles it; a blind learner presses Space on the
    // focused box, and a box that may be grayed goes through its three states.
    Check(r.Focus(cs), "ChB_CS takes the focus");
    Check(WaitFor([&] { return r.atspi.Has(cs, kFocused); }, 5000), "ChB_CS is then focused");
    const auto spaceThenAsk = [&](unsigned state, const char* stateName, const char* said) {
        r.Focus(cs);
        WaitFor([&] { return r.atspi.Has(cs, kFocused); }, 5000);
        r.Key("space");
        Check(WaitFor([&] { return r.atspi.Has(cs, state); }, 5000),
              std::string("Space makes ChB_CS ") + stateName);
        r.Press(button, "Btn_CS");
        r.ExpectSoon("Edt_CS", Q(said), false);
    };
    spaceThenAsk(kIndeterminate, "grayed (mixed)", "التخصص غير مؤكد");
    spaceThenAsk(kChecked, "checked", "التخصص علوم حاسوب");
    Check(!r.atspi.Has(cs, kIndeterminate), "a checked box is not grayed");
}

// The picture combo box and the list view with their items, the main menu by its captions.
void ClipboardLists(const Reader& r)
{
    const Ref combo = r.Expect("ComboBoxEx1", "ComboBoxEx1", kComboBox);
    if (!combo.service.isEmpty())
        r.ExpectItems(combo, kListItem, {"????", "????"}, "ComboBoxEx1");
    const Ref view = r.Expect("ListView1", "ListView1", kList);
    if (!view.service.isEmpty()) {
        r.ExpectItems(view, kListItem, {"no1", "no2"}, "ListView1");
        const Ref first = r.Named(view, kListItem, "no1");
        Check(!r.atspi.Has(first, kSelected), "no1 is not selected at first");
        const Extents e = r.atspi.OnScreen(first);
        r.Click(e.x + e.width / 2 - r.client.x, e.y + e.height / 2 - r.client.y);
        Check(WaitFor([&] { return r.atspi.Has(first, kSelected); }, 5000),
              "a click on no1 selects it");
    }
    r.ExpectMenuBar({"File", "new", "close"});
}

// A panel is a pane, not a window, and speaks its caption.
void PanelClick(const Reader& r)
{
    r.Expect("Panel1", "Panel1", kPanel);
    r.Expect("Button1", "Button1", kPushButton);
}

// Scroll bars and the progress bar with their values; a scroll bar set through the bus moves the
// colour as a drag does.
void RgbMixer(const Reader& r)
{
    r.Expect("Pnl", "Pnl", kPanel);
    r.Expect("Btn", Q("تشغيل"), kPushButton, {kEnabled, kFocused});
    const Ref progress = r.Expect("Prb", "Prb", kProgressBar);
    if (!progress.service.isEmpty()) {
        Check(r.atspi.Value(progress) == 0, "Prb's value is 0");
        Check(r.atspi.Value(progress, "MaximumValue") == 100, "Prb goes up to 100");
    }
    // Each bar is named by the label beside it.
    const Ref red = r.Expect("Srl_Red", "Red", kScrollBar);
    r.Expect("Srl_Blue", "Blue", kScrollBar);
    if (red.service.isEmpty())
        return;
    Check(r.atspi.Value(red) == 0, "Srl_Red's value is 0");
    Check(r.atspi.Value(red, "MinimumValue") == 0, "Srl_Red starts at 0");
    Check(r.atspi.Value(red, "MaximumValue") == 255, "Srl_Red goes up to 255");
    Check(r.atspi.SetValue(red, 128), "Srl_Red takes the value 128");
    Check(WaitFor([&] { return r.atspi.Value(red) == 128; }, 5000), "Srl_Red then stands at 128");
    r.ExpectSoon("Lbl_RedV", "128", true);
}

void MouseDraw(const Reader& r)
{
    r.Expect("Pnl_Mouse", Q("الاحداثيات"), kPanel);
    r.Expect("Btn_ClearAll", Q("مسح"), kPushButton, {kEnabled, kFocused});
}

// The password box is a password text and never shows what was typed into it: not in its text,
// and not in any event it sends while the user types, deletes and selects. The user name box,
// typed into the same way, sends its letters, so the events are known to arrive.
void LoginDemo(const Reader& r)
{
    const Ref user = r.Expect("edt_usr", Q("اسم المستخدم"), kText, {kEnabled, kFocused, kEditable});
    const Ref pass = r.Expect("edt_pass", Q("كلمة المرور"), kPasswordText, {kEnabled, kEditable});
    if (pass.service.isEmpty() || user.service.isEmpty())
        return;
    r.atspi.RecordTextEvents();
    const auto from = [&](const Ref& box) {
        std::vector<Atspi::Event> out;
        for (const Atspi::Event& e : r.atspi.RecordedEvents())
            if (e.path == box.path)
                out.push_back(e);
        return out;
    };
    const auto inserted = [&](const Ref& box) {
        QString all;
        for (const Atspi::Event& e : from(box))
            if (e.member == "TextChanged" && e.detail == "insert")
                all += e.data;
        return all;
    };

    // Waits for the box to show WANT, then checks it.
    const auto shows = [&](const Ref& box, const QString& want, const std::string& when) {
        WaitFor([&] { return r.atspi.Text(box) == want; }, 5000);
        const QString got = r.atspi.Text(box);
        Check(got == want, "the box shows \"" + Utf8(got) + "\" " + when);
    };

    r.Type("qzj");
    WaitFor([&] { return inserted(user) == "qzj"; }, 5000);
    Check(inserted(user) == "qzj",
          "typing into the user name box sends \"" + Utf8(inserted(user)) + "\"");

    const std::string typed = "Zq9pw";
    Check(r.Focus(pass), "edt_pass takes the focus");
    r.Type(typed);
    shows(pass, "*****", "after typing");
    r.Key("BackSpace");
    r.Key("Left");
    r.Key("Home", true); // selects what stands before the caret
    r.Key("Delete");
    shows(pass, "*", "after deleting");
    Check(r.SetText(pass, "qzj"), "the password box takes a password through the bus");
    WaitFor([&] { return inserted(pass).size() >= 8; }, 5000);
    Check(inserted(pass).size() >= 8, "the password box sent " +
                                          std::to_string(inserted(pass).size()) +
                                          " inserted characters");

    int leaks = 0, deletes = 0, carets = 0, selections = 0;
    for (const Atspi::Event& e : from(pass)) {
        deletes += e.member == "TextChanged" && e.detail == "delete";
        carets += e.member == "TextCaretMoved";
        selections += e.member == "TextSelectionChanged";
        // Only the box's mark may stand in an event's text.
        for (const QChar c : e.data)
            if (c != '*') {
                std::printf("     %s %s %d %d \"%s\"\n", Utf8(e.member).c_str(),
                            Utf8(e.detail).c_str(), e.detail1, e.detail2, Utf8(e.data).c_str());
                ++leaks;
                break;
            }
    }
    Check(deletes > 0 && carets > 0 && selections > 0,
          "deleting, moving the caret and selecting send events too");
    Check(leaks == 0, "no event of the password box carries a typed character (" +
                          std::to_string(leaks) + " did)");
    shows(pass, "***", "after a password came through the bus");
}

// The child window's shapes, the main menu and the context menu by their captions; the menu's
// "جديد" opens another child.
void MdiDemo(const Reader& r)
{
    r.Expect("frm_mdi", Q("النموذج الابن"), kFrame);
    r.Expect("Shp_red", "Shp_red", kImage);
    r.Expect("btn_exit", Q("اغلاق"), kPushButton);
    r.ExpectMenuBar({Q("ملف"), Q("جديد"), Q("اغلاق"), Q("حول")});
    const auto children = [&] {
        int n = 0;
        for (const Ref& c : r.atspi.Descendants(r.frame))
            n += r.atspi.Property(c, "Description") == "frm_mdi";
        return n;
    };
    const int before = children();
    const Ref item = r.Named(r.frame, kMenuItem, Q("جديد"));
    Check(!item.service.isEmpty(), "the menu item \"جديد\" is reachable by its caption");
    if (!item.service.isEmpty()) {
        r.Press(item, "the menu item \"جديد\"");
        Check(WaitFor([&] { return children() == before + 1; }, 5000),
              "a second child window is then inside the main window");
    }
}

// The main menu and the context menu by their captions; the button adds a button.
void MenusForms(const Reader& r)
{
    r.Expect("Button1", Q("اضافة زر"), kPushButton, {kEnabled, kFocused});
    r.ExpectMenuBar({Q("ملف"), Q("جديد"), Q("اغلاق"), Q("تعليمات"), Q("انشاء نموذج جديد")});
    r.atspi.FollowFocus();
    r.ExpectContextMenu(60, 60, {Q("جديد"), Q("اغلاق")});
    const auto buttons = [&] { return r.Items(r.frame, kPushButton).size(); };
    const std::size_t before = buttons();
    Ref add;
    if (r.Find("Button1", add)) {
        r.Press(add, "Button1");
        Check(WaitFor([&] { return buttons() == before + 1; }, 5000),
              "a new button is then inside the window");
    }
}

void Animation(const Reader& r)
{
    r.Expect("img", "img", kImage);
    r.Expect("Btn_Play", Q("تشغيل"), kPushButton, {kEnabled, kFocused});
}

// The display's text comes as one run of attributes over its whole length, as a screen reader
// reads a value on opening a window: a shorter run would cut its last character off.
void Calculator(const Reader& r)
{
    const Ref display = r.Expect("Edt_Result", "Edt_Result", kText);
    if (display.service.isEmpty())
        return;
    const QString text = r.atspi.Text(display);
    Check(text == "0", "the display holds \"" + Utf8(text) + "\"");
    for (const bool defaults : {false, true}) {
        const QDBusMessage reply =
            r.atspi.Call(display, "org.a11y.atspi.Text", "GetAttributeRun", {0, defaults});
        const int start = reply.arguments().value(1).toInt(),
                  end = reply.arguments().value(2).toInt();
        Check(reply.type() == QDBusMessage::ReplyMessage && start == 0 && end == text.size(),
              "the attribute run at 0 spans " + std::to_string(start) + ".." + std::to_string(end) +
                  (defaults ? " with defaults" : ""));
    }
    const QDBusMessage reply = r.atspi.Call(display, "org.a11y.atspi.Text", "GetAttributes", {0});
    const int start = reply.arguments().value(1).toInt(), end = reply.arguments().value(2).toInt();
    Check(reply.type() == QDBusMessage::ReplyMessage && start == 0 && end == text.size(),
          "the attributes at 0 span " + std::to_string(start) + ".." + std::to_string(end));
}

struct Case {
    const char* program;
    const char* caption;
    std::function<void(const Reader&)> check;
};

const Case kCases[] = {
    {"add-numbers", "مثال 2", AddNumbers},        {"calculator", "مثال 23", Calculator},
    {"controls-tour", "مثال 14", ControlsTour},   {"choices", "مثال 20", Choices},
    {"clipboard-lists", "Form1", ClipboardLists}, {"panel-click", "Form1", PanelClick},
    {"rgb-mixer", "مثال 19", RgbMixer},           {"mouse-draw", " مثال 22", MouseDraw},
    {"login-demo", "تسجيل الدخول", LoginDemo},    {"mdi-demo", "مثال 13", MdiDemo},
    {"menus-forms", "مثال  17 ", MenusForms},     {"animation", "مثال 15", Animation},
};

int Run(const std::string& program, Processes& p)
{
    const std::string name = std::filesystem::path(program).filename();
    const Case* found = nullptr;
    for (const Case& c : kCases)
        if (name == c.program)
            found = &c;
    if (!found)
        Fail("no checks for " + name);
    std::string display;
    Display* d = StartDesktop(p.xvfb, p.wm, display);
    const std::string a11yAddress = StartBuses(p, display);

    p.program = Spawn({program}, display);
    const std::string caption = found->caption;
    Window window = 0;
    if (!WaitFor([&] { return (window = FindWindow(d, caption)) != 0; }, 15000))
        Fail("no window with the caption \"" + caption + "\" appeared");
    const Atspi atspi(Connect(a11yAddress, "accessibility"));
    Ref app, frame;
    if (!WaitFor([&] { return atspi.FindApplication(QString::fromStdString(caption), app, frame); },
                 15000))
        Fail("no application on the accessibility bus shows a window named \"" + caption + "\"");
    Check(atspi.Role(app) == kApplication, "the application has role application");
    const unsigned role = atspi.Role(frame);
    Check(role == kFrame || role == kWindow,
          "the window \"" + caption + "\" has role " + std::to_string(role));
    // The library fits the window to its outer size once the frame is known: wait for that.
    Extents w, client;
    const bool same = WaitFor(
        [&] { return (w = atspi.OnScreen(frame)) == (client = ClientArea(d, window)); }, 5000);
    Check(same, "the window covers " + Show(w) +
                    " (its client area on the screen: " + Show(client) + ")");

    found->check(Reader(atspi, d, app, frame, client));
    if (failures) {
        std::printf("what the bus holds of the window:\n");
        atspi.Dump(frame);
    }
    XCloseDisplay(d);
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

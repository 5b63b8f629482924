// Starts add-numbers as a real process on its own Xvfb with openbox, its own D-Bus session bus
// and its own accessibility bus, and reads its window back as a screen reader does, through the
// AT-SPI registry: the window by its caption, the button by its caption, the edit boxes with their
// text, each control with its instance name as description and at its place in the window.
//
// atspi_check PROGRAM
#include <QCoreApplication>
#include <cstdio>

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
    if (!WaitFor([&] { return atspi.FindApplication(QString::fromStdString(caption), app, frame); },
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
    const std::vector<Ref> children = atspi.Descendants(frame);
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

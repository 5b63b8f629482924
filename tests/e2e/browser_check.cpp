// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// The course window as a learner and a screen reader meet it: started on its own Xvfb with
// openbox and its own accessibility bus, it lists the 26 lessons in course order; its Start
// button starts add-numbers as a program of its own; a press of جمع in that window is marked in
// the code and listed in the events pane, and the error that escapes the handler is listed too.
//
// browser_check BROWSER [ar|en [PICTURE]]: in the desktop language given (English by default),
// and with PICTURE, the screen is saved there at the end (docs/take-pictures).
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "atspi.h"

namespace {
int failures = 0;

// The course window's own texts in the language the test runs in.
struct Texts {
    const char* locale;
    QString title, start, code, running, error;
};
const Texts kEnglish{"C.UTF-8",
                     "Visual programming lessons",
                     "Start",
                     "The code",
                     "^Running: Btn_AddClick, main\\.cpp:%1$",
                     "^Error: "};
const Texts kArabic{"ar_EG.UTF-8",
                    "دروس البرمجة المرئية",
                    "تشغيل الدرس",
                    "الشيفرة",
                    "^يعمل الآن: Btn_AddClick، main\\.cpp:%1$",
                    "^خطأ: "};

// The line of FILE that holds TEXT, counted from 1; 0 when none does.
int DefinitionLine(const char* file, const QString& text)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    for (int n = 1; !f.atEnd(); ++n)
        if (QString::fromUtf8(f.readLine()).contains(text))
            return n;
    return 0;
}

void Check(bool ok, const std::string& what)
{
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
    if (!ok)
        ++failures;
}

// The names below r that the pattern matches, in the order of the tree (depth first).
void NamesMatching(const Atspi& atspi, const Ref& r, const QRegularExpression& re,
                   QStringList& names)
{
    for (const Ref& c : atspi.Children(r)) {
        const QString name = atspi.Property(c, "Name");
        if (re.match(name).hasMatch())
            names << name;
        NamesMatching(atspi, c, re, names);
    }
}

int Run(const std::string& browser, const Texts& t, const std::string& picture, Processes& p,
        pid_t& lesson)
{
    std::string display;
    Display* d = StartDesktop(p.xvfb, p.wm, display);
    const std::string a11yAddress = StartBuses(p, display);
    // The lessons' working folders go to a scratch folder of the test's own.
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("browser-check-" + std::to_string(getpid()));
    std::filesystem::create_directories(home);
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    setenv("LANG", t.locale, 1);
    setenv("LC_ALL", t.locale, 1);
    unsetenv("LANGUAGE");

    p.program = Spawn({browser, "add-numbers"}, display);
    const QString title = t.title;
    if (!WaitFor([&] { return FindWindow(d, title.toStdString()) != 0; }, 15000))
        Fail("the course window did not appear");
    const Atspi atspi(Connect(a11yAddress, "accessibility"));
    Ref app, window;
    if (!WaitFor([&] { return atspi.FindApplication(title, app, window); }, 15000))
        Fail("the course window is not on the accessibility bus");

    // The lessons, each titled "NN · Title" in course order.
    QStringList lessons;
    NamesMatching(atspi, window, QRegularExpression("^\\d\\d · "), lessons);
    Check(lessons.size() == 26, "the list holds " + std::to_string(lessons.size()) + " lessons");
    bool inOrder = true;
    for (int i = 0; i < lessons.size(); ++i)
        inOrder &= lessons[i].startsWith(QString("%1 · ").arg(i + 1, 2, 10, QChar('0')));
    Check(inOrder, "the lessons stand in course order");
    if (!inOrder)
        std::printf("%s\n", qPrintable(lessons.join(" | ")));
    Check(lessons.value(1).contains("Adding two numbers"), "the second is add-numbers");

    // The page of add-numbers (the browser was opened at it), then its code.
    Ref start, showCode;
    if (!atspi.FindNamed(window, kPushButton, "^" + t.start + "$", start) ||
        !atspi.FindNamed(window, kPushButton, "^" + t.code + "$", showCode))
        Fail("no Start or The code button");
    atspi.DoAction(showCode);
    bool shown = false;
    WaitFor(
        [&] {
            for (const Ref& c : atspi.Descendants(window))
                if (atspi.Property(c, "Name") == "main.cpp" &&
                    atspi.Text(c).contains("Btn_AddClick"))
                    shown = true;
            return shown;
        },
        5000);
    Check(shown, "add-numbers' code shows Btn_AddClick");
    Check(atspi.DoAction(start), "Start is pressed");

    const std::string caption = "مثال 2";
    Window lessonWindow = 0;
    if (!WaitFor([&] { return (lessonWindow = FindWindow(d, caption)) != 0; }, 15000))
        Fail("the lesson's window did not appear");
    Check(true, "the lesson's window \"" + caption + "\" appeared");
    const auto pids = Property(d, lessonWindow, "_NET_WM_PID", XA_CARDINAL);
    if (!pids.empty())
        lesson = static_cast<pid_t>(pids[0]);
    Check(lesson != p.program && lesson > 0, "the lesson runs as a process of its own");
    Ref lessonApp, lessonFrame, add;
    if (!WaitFor(
            [&] {
                return atspi.FindApplication(QString::fromStdString(caption), lessonApp,
                                             lessonFrame);
            },
            15000) ||
        !atspi.FindDescribed(lessonFrame, "Btn_Add", add))
        Fail("the lesson's Btn_Add is not on the accessibility bus");
    Check(std::filesystem::exists(home / "lesson-suite/add-numbers"),
          "the lesson has its working folder");

    // A press of جمع with both boxes at their start text: the handler runs, and its error escapes.
    const auto pressed = std::chrono::steady_clock::now();
    atspi.DoAction(add);
    const int line = DefinitionLine(ADD_NUMBERS_CODE, "::Btn_AddClick(");
    const QString handlerLine =
        QString("^Btn_Add · OnClick → Btn_AddClick, main\\.cpp:%1$").arg(line);
    Ref event;
    const bool listed =
        WaitFor([&] { return atspi.FindNamed(window, kListItem, handlerLine, event); }, 5000);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - pressed)
                        .count();
    Check(listed, "the events pane lists the press (" + std::to_string(ms) +
                      " ms, read back "
                      "through the accessibility bus)");
    Ref running;
    Check(atspi.FindNamed(window, kLabel, t.running.arg(line), running),
          "the code marks Btn_AddClick at main.cpp:" + std::to_string(line));
    Ref error;
    Check(WaitFor(
              [&] {
                  return atspi.FindNamed(window, kListItem,
                                   t.error + "\u2068?' ' is not a valid integer value", error);
              },
              5000),
          "the error that escaped the handler is listed with its text");
    if (!picture.empty()) {
        // The course window brought before the lesson's, as a click on it would.
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = FindWindow(d, title.toStdString());
        e.xclient.message_type = XInternAtom(d, "_NET_ACTIVE_WINDOW", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = 2;
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(d, DefaultRootWindow(d), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &e);
        XFlush(d);
        QThread::msleep(500); // raised, and the mark painted
        char id[32];
        std::snprintf(id, sizeof id, "0x%lx", FindWindow(d, title.toStdString()));
        const std::string shot =
            "DISPLAY=" + display + " import -window " + id + " '" + picture + "'";
        Check(std::system(shot.c_str()) == 0, "the screen is saved in " + picture);
    }
    if (failures) {
        std::printf("what the bus holds of the course window:\n");
        atspi.Dump(window);
    }
    XCloseDisplay(d);
    std::filesystem::remove_all(home);
    return failures == 0 ? 0 : 1;
}
} // namespace

int main(int argc, char** argv)
{
    const std::string language = argc > 2 ? argv[2] : "en";
    if (argc < 2 || argc > 4 || (language != "en" && language != "ar")) {
        std::fprintf(stderr, "usage: browser_check BROWSER [ar|en [PICTURE]]\n");
        return 2;
    }
    QCoreApplication qt(argc, argv);
    int code = 1;
    {
        Processes p;
        pid_t lesson = 0;
        try {
            code = Run(argv[1], language == "ar" ? kArabic : kEnglish, argc > 3 ? argv[3] : "", p,
                       lesson);
        } catch (int) {
            code = 1;
        }
        Processes::End(lesson, false);
    }
    if (code == 0)
        std::printf("e2e: the course window starts a lesson and marks its handler\n");
    return code;
}

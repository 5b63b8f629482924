// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// A learner's own copy of add-numbers, made, changed, built and run in the course window on its
// own Xvfb with openbox and its own accessibility bus, from an installed kit: "Try it yourself"
// copies the lesson, a + b becomes a - b in the code pane, "Build and run" builds it and starts
// the learner's program, whose جمع with 3 and 5 then shows -2, its press marked in the events
// pane; Stop ends it, and "Compare with the lesson" names the difference from the lesson. A call to a function that does not exist is then listed as the compiler's
// error, and the message opens its line in the code pane; so does formc's, of a setting of the
// window description that does not exist.
//
// try_check BROWSER [ar|en [PICTURES]]: in the desktop language given (English by default), and
// with PICTURES, the course window is saved as PICTURES-compare.png and PICTURES-error.png.
#include <QCoreApplication>
#include <QDBusVariant>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <X11/keysym.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "atspi.h"

namespace {
int failures = 0;

struct Texts {
    const char* locale;
    // differs: the comparison's sentence for 3 + 5, whatever its wording, naming the box and
    // both values (in Arabic each isolated in its own direction)
    QString title, tryIt, build, stop, stopped, error, compare, differs, comparison;
};
const Texts kEnglish{"C.UTF-8",         "Visual programming lessons", "Try it yourself",
                     "Build and run",   "Stop",                       "stopped",
                     "error",           "Compare with the lesson",
                     "^after 3 \\+ 5, .*Edt_Result.*-2.*the lesson.*8$",
                     "Comparison with the lesson"};
const Texts kArabic{"ar_EG.UTF-8", "دروس البرمجة المرئية", "جرّبه بنفسك", "بناء وتشغيل",
                    "إيقاف",       "أُوقف",                "خطأ",         "قارن بالدرس",
                    "^بعد 3 \\+ 5، .*Edt_Result.*-2.*الدرس.*8\u2069$", "المقارنة بالدرس"};

void Check(bool ok, const std::string& what)
{
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
    if (!ok)
        ++failures;
}

// The code pane of the file, once it shows the text.
bool FindCode(const Atspi& atspi, const Ref& window, const QString& file, const QString& holding,
              Ref& found)
{
    return WaitFor(
        [&] {
            for (const Ref& c : atspi.Descendants(window))
                if (atspi.Property(c, "Name") == file && atspi.Has(c, kEditable) &&
                    atspi.Text(c).contains(holding)) {
                    found = c;
                    return true;
                }
            return false;
        },
        10000);
}

// Replaces the first `from` in the editable text with `to`, as typing would.
bool Replace(const Atspi& atspi, const Ref& code, const QString& from, const QString& to)
{
    const int at = atspi.Text(code).indexOf(from);
    if (at < 0)
        return false;
    atspi.Call(code, "org.a11y.atspi.EditableText", "DeleteText", {at, at + int(from.size())});
    atspi.Call(code, "org.a11y.atspi.EditableText", "InsertText", {at, to, int(to.size())});
    return atspi.Text(code).mid(at, to.size()) == to;
}

void Shoot(const std::string& display, Display* d, const QString& title, const std::string& file)
{
    QThread::msleep(400); // painted
    char id[32];
    std::snprintf(id, sizeof id, "0x%lx", FindWindow(d, title.toStdString()));
    const std::string shot = "DISPLAY=" + display + " import -window " + id + " '" + file + "'";
    Check(std::system(shot.c_str()) == 0, "the screen is saved in " + file);
}

// Builds, finds the error listed at the line of file that holds marker, and opens it with Return:
// the code pane of the file then has the focus and its caret on that line.
void ErrorOpensItsLine(const Atspi& atspi, Display* d, const Ref& window, const Ref& build,
                       const Ref& code, const QString& file, const QString& marker,
                       const QString& error)
{
    atspi.DoAction(build);
    const QString text = atspi.Text(code);
    const int line = text.left(text.indexOf(marker)).count('\n') + 1;
    const std::string where = file.toStdString() + ":" + std::to_string(line);
    Ref message;
    const QString pattern =
        QString("^%1: .%2:%3:").arg(error, QRegularExpression::escape(file)).arg(line);
    Check(WaitFor([&] { return atspi.FindNamed(window, kListItem, pattern, message); }, 60000),
          "the error is listed at " + where);
    // The first error is chosen and the list has the focus: Return opens it.
    QThread::msleep(300);
    PressKey(d, XKeysymToKeycode(d, XK_Return));
    int caretLine = 0;
    WaitFor(
        [&] {
            const QDBusMessage reply =
                atspi.Call(code, "org.freedesktop.DBus.Properties", "Get",
                           {"org.a11y.atspi.Text", "CaretOffset"});
            const int caret = reply.arguments().value(0).value<QDBusVariant>().variant().toInt();
            caretLine = atspi.Text(code).left(caret).count('\n') + 1;
            return caretLine == line && atspi.Has(code, kFocused);
        },
        5000);
    Check(caretLine == line, "the message opens " + file.toStdString() + " at line " +
                                 std::to_string(caretLine) + " (" + where + " expected)");
}

int Run(const std::string& browser, const Texts& t, const std::string& pictures, Processes& p,
        pid_t& own)
{
    std::string display;
    Display* d = StartDesktop(p.xvfb, p.wm, display);
    const std::string a11yAddress = StartBuses(p, display);
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("try-check-" + std::to_string(getpid()));
    std::filesystem::create_directories(home);
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    setenv("LANG", t.locale, 1);
    setenv("LC_ALL", t.locale, 1);
    unsetenv("LANGUAGE");

    p.program = Spawn({browser, "add-numbers"}, display);
    if (!WaitFor([&] { return FindWindow(d, t.title.toStdString()) != 0; }, 15000))
        Fail("the course window did not appear");
    const Atspi atspi(Connect(a11yAddress, "accessibility"));
    Ref app, window;
    if (!WaitFor([&] { return atspi.FindApplication(t.title, app, window); }, 15000))
        Fail("the course window is not on the accessibility bus");

    Ref tryIt, build, stop;
    if (!atspi.FindNamed(window, kPushButton, "^" + t.tryIt + "$", tryIt))
        Fail("no Try it yourself button");
    Check(atspi.DoAction(tryIt), "Try it yourself is pressed");
    const std::filesystem::path copy = home / "lesson-suite/mine/add-numbers";
    Check(WaitFor(
              [&] {
                  return std::filesystem::exists(copy / "main.cpp") &&
                         std::filesystem::exists(copy / "main.form");
              },
              5000),
          "the copy is made in " + copy.string());
    Ref code;
    if (!FindCode(atspi, window, "main.cpp", "IntToStr(a + b)", code))
        Fail("the copy's main.cpp is not in an editable code pane");
    Check(Replace(atspi, code, "a + b", "a - b"), "a + b becomes a - b in the code pane");
    if (!atspi.FindNamed(window, kPushButton, "^" + t.build + "$", build) ||
        !atspi.FindNamed(window, kPushButton, "^" + t.stop + "$", stop))
        Fail("no Build and run or Stop button");
    Check(atspi.DoAction(build), "Build and run is pressed");

    // The learner's program, in place of the lesson.
    const std::string caption = "مثال 2";
    Window ownWindow = 0;
    if (!WaitFor([&] { return (ownWindow = FindWindow(d, caption)) != 0; }, 120000)) {
        atspi.Dump(window);
        Fail("the learner's program did not appear");
    }
    const auto pids = Property(d, ownWindow, "_NET_WM_PID", XA_CARDINAL);
    if (!pids.empty())
        own = static_cast<pid_t>(pids[0]);
    QFile saved(QString::fromStdString((copy / "main.cpp").string()));
    saved.open(QIODevice::ReadOnly);
    const QString source = QString::fromUtf8(saved.readAll());
    Check(source.contains("IntToStr(a - b)"), "the change was saved before the build");
    Check(std::filesystem::exists(copy / "build/add-numbers"), "the program is built in the copy");
    Ref ownApp, ownFrame, no1, no2, add, result;
    if (!WaitFor([&] { return atspi.FindApplication(QString::fromStdString(caption), ownApp, ownFrame); },
                 15000) ||
        !atspi.FindDescribed(ownFrame, "Edt_No1", no1) ||
        !atspi.FindDescribed(ownFrame, "Edt_No2", no2) ||
        !atspi.FindDescribed(ownFrame, "Btn_Add", add) ||
        !atspi.FindDescribed(ownFrame, "Edt_Result", result))
        Fail("the learner's program's boxes are not on the accessibility bus");
    atspi.Call(no1, "org.a11y.atspi.EditableText", "SetTextContents", {QString("3")});
    atspi.Call(no2, "org.a11y.atspi.EditableText", "SetTextContents", {QString("5")});
    atspi.DoAction(add);
    const bool minusTwo = WaitFor([&] { return atspi.Text(result) == "-2"; }, 5000);
    Check(minusTwo, "3 and 5 give " + atspi.Text(result).toStdString() + " (-2 expected)");
    const int definition = source.left(source.indexOf("::Btn_AddClick(")).count('\n') + 1;
    Ref event;
    Check(WaitFor(
              [&] {
                  return atspi.FindNamed(window, kListItem,
                                   QString("^Btn_Add · OnClick → Btn_AddClick, main\\.cpp:%1$")
                                       .arg(definition),
                                   event);
              },
              5000),
          "the events pane lists the press at main.cpp:" + std::to_string(definition));

    // Stop ends the learner's program, and the pane says so.
    Check(atspi.DoAction(stop), "Stop is pressed");
    Check(WaitFor([&] { return FindWindow(d, caption) == 0; }, 5000), "the program has ended");
    Check(WaitFor(
              [&] {
                  return atspi.FindNamed(window, kListItem,
                                   "^— mine/add-numbers: " + t.stopped + " —$", event);
              },
              5000),
          "the events pane says it was stopped");
    own = 0;

    // The lesson's steps played against the lesson and the copy name the difference.
    Ref compare, difference;
    if (!atspi.FindNamed(window, kPushButton, "^" + t.compare + "$", compare))
        Fail("no Compare with the lesson button");
    // pressed from the keyboard, as a blind learner does: the result then has the focus, to be
    // read out
    atspi.Call(compare, "org.a11y.atspi.Component", "GrabFocus");
    Check(WaitFor([&] { return atspi.Has(compare, kFocused); }, 5000),
          "Compare with the lesson has the focus");
    PressKey(d, XKeysymToKeycode(d, XK_space));
    const bool named =
        WaitFor([&] { return atspi.FindNamed(window, kListItem, t.differs, difference); }, 90000);
    Check(named, "the comparison names the difference: " +
                     (named ? atspi.Property(difference, "Name").toStdString() : "nothing"));
    Ref comparison;
    Check(atspi.FindNamed(window, kList, "^" + t.comparison + "$", comparison) &&
              WaitFor([&] { return atspi.Has(comparison, kFocused); }, 5000),
          "the comparison's list has the focus");
    if (!pictures.empty())
        Shoot(display, d, t.title, pictures + "-compare.png");

    // A compile error: listed, and it opens its line.
    Check(Replace(atspi, code, "a - b", "WrappingSub(a, b)"), "a - b becomes WrappingSub(a, b)");
    ErrorOpensItsLine(atspi, d, window, build, code, "main.cpp", "WrappingSub", t.error);
    // what the comparison said was of the program before this build
    Check(atspi.Children(comparison).empty(), "a new build clears the last comparison");
    if (!pictures.empty())
        Shoot(display, d, t.title, pictures + "-error.png");
    // One in the window description too, which formc reports at its line.
    Ref form;
    if (!FindCode(atspi, window, "main.form", "Caption \"جمع\"", form))
        Fail("the copy's main.form is not in an editable code pane");
    Check(Replace(atspi, code, "WrappingSub(a, b)", "a - b") &&
              Replace(atspi, form, "Caption \"جمع\"", "Captio \"جمع\""),
          "main.cpp is mended and main.form broken");
    ErrorOpensItsLine(atspi, d, window, build, form, "main.form", "Captio ", t.error);
    if (failures)
        atspi.Dump(window);
    XCloseDisplay(d);
    std::filesystem::remove_all(home);
    return failures == 0 ? 0 : 1;
}
} // namespace

int main(int argc, char** argv)
{
    const std::string language = argc > 2 ? argv[2] : "en";
    if (argc < 2 || argc > 4 || (language != "en" && language != "ar")) {
        std::fprintf(stderr, "usage: try_check BROWSER [ar|en [PICTURES]]\n");
        return 2;
    }
    QCoreApplication qt(argc, argv);
    int code = 1;
    {
        Processes p;
        pid_t own = 0;
        try {
            code = Run(argv[1], language == "ar" ? kArabic : kEnglish, argc > 3 ? argv[3] : "", p,
                       own);
        } catch (int) {
            code = 1;
        }
        Processes::End(own, false);
    }
    if (code == 0)
        std::printf("e2e: a copy of add-numbers is changed, built and run in the course window\n");
    return code;
}

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// The learner's own copy of a lesson: its names and folders, the build's messages, the colouring
// of code being edited, how a program ended, a build stopped, and changes never lost.
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <unistd.h>

#include "../browser_window.h"
#include "../build_messages.h"
#include "../code_view.h"
#include "../copy_build.h"
#include "../course.h"
#include "../lesson_run.h"
#include "../own_copy.h"

namespace {
void Write(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(text);
}

QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A lesson's installed sources, read only as a package leaves them, and its sample files.
struct Installed {
    QTemporaryDir dir;
    QString sources = dir.path() + "/lessons/sum", samples = dir.path() + "/samples/sum",
            mine = dir.path() + "/mine";
    Installed()
    {
        Write(sources + "/CMakeLists.txt", "add_lesson(sum FORMS main.form SOURCES main.cpp)\n");
        Write(sources + "/main.form", "Frm: TForm\n");
        Write(sources + "/main.cpp", "int x;\n");
        Write(samples + "/Pics/a.jpg", "picture");
        for (const char* f : {"/CMakeLists.txt", "/main.form", "/main.cpp"})
            QFile::setPermissions(sources + f, QFile::ReadOwner | QFile::ReadGroup);
    }
};
} // namespace

TEST(OwnCopy, NamesEachNewCopyAfterTheLastAndNeverWritesOverOne)
{
    Installed lesson;
    QString error;
    EXPECT_TRUE(CopiesOf(lesson.mine, "sum").isEmpty());
    const QString first = MakeCopy(lesson.sources, lesson.samples, lesson.mine, "sum", &error);
    EXPECT_EQ(first, lesson.mine + "/sum") << error.toStdString();
    // the learner's own work in the first copy, and a folder of theirs named as the third
    Write(first + "/main.cpp", "int mine;\n");
    Write(lesson.mine + "/sum-3/notes.txt", "keep");
    EXPECT_EQ(MakeCopy(lesson.sources, lesson.samples, lesson.mine, "sum", &error),
              lesson.mine + "/sum-2");
    EXPECT_EQ(MakeCopy(lesson.sources, lesson.samples, lesson.mine, "sum", &error),
              lesson.mine + "/sum-4");
    EXPECT_EQ(Read(first + "/main.cpp"), "int mine;\n");
    EXPECT_EQ(Read(lesson.mine + "/sum-3/notes.txt"), "keep");
    EXPECT_FALSE(QFile::exists(lesson.mine + "/sum-3/main.cpp"));

    // a copy holds the lesson and its samples, all of it the learner's to change
    const QString second = lesson.mine + "/sum-2";
    EXPECT_EQ(Read(second + "/main.cpp"), "int x;\n");
    EXPECT_EQ(Read(second + "/Pics/a.jpg"), "picture");
    EXPECT_TRUE(QFileInfo(second + "/main.form").isWritable());
    EXPECT_EQ(CodeFilesOf(second), QStringList({"main.form", "main.cpp"}));
    // the original stays as it was
    EXPECT_FALSE(QFileInfo(lesson.sources + "/main.cpp").permissions() & QFile::WriteOwner);

    // listed in the order they were made; other lessons' and other folders are not copies
    for (const char* other : {"sum-0", "sum-02", "sum-x", "summer", "sum-2-3", ".sum.abc123"})
        QDir().mkpath(lesson.mine + "/" + other);
    EXPECT_EQ(CopiesOf(lesson.mine, "sum"), QStringList({"sum", "sum-2", "sum-3", "sum-4"}));
}

TEST(OwnCopy, ACopyCutShortLeavesNothingBehind)
{
    Installed lesson;
    QString error;
    // a sample folder that stands where the lesson has a file stops the copy half way
    Write(lesson.samples + "/main.cpp/a.txt", "a");
    EXPECT_TRUE(MakeCopy(lesson.sources, lesson.samples, lesson.mine, "sum", &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QDir(lesson.mine).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    .isEmpty());
    // a lesson whose sources are not installed says so
    EXPECT_TRUE(MakeCopy(lesson.dir.path() + "/none", {}, lesson.mine, "none", &error).isEmpty());
    EXPECT_TRUE(error.contains("not installed")) << error.toStdString();
}

// The build stages each lesson as the kit installs it: animation's copy takes its pictures along.
TEST(OwnCopy, TakesTheLessonsOwnSampleFiles)
{
    QTemporaryDir mine;
    QString error;
    ASSERT_FALSE(LessonSamples("animation").isEmpty());
    const QString copy = MakeCopy(LessonSources("animation"), LessonSamples("animation"),
                                  mine.path(), "animation", &error);
    ASSERT_FALSE(copy.isEmpty()) << error.toStdString();
    for (const char* file : {"CMakeLists.txt", "Main.form", "Main.cpp", "Pics/img01.jpg"})
        EXPECT_TRUE(QFile::exists(copy + "/" + file)) << file;
    EXPECT_TRUE(LessonSamples("add-numbers").isEmpty());
}

TEST(BuildOutput, ReadsEachMessageWithItsPlaceAndTheLinesThatContinueIt)
{
    struct Case {
        const char* line;
        const char* kind; // nullptr: not a message
        const char* file = "";
        int lineNumber = 0, column = 0;
        const char* text = "";
    };
    const Case cases[] = {
        {"/home/l/mine/add-numbers/main.cpp:15:36: error: 'WrappingSub' was not declared in this "
         "scope",
         "error", "/home/l/mine/add-numbers/main.cpp", 15, 36,
         "'WrappingSub' was not declared in this scope"},
        {"/home/l/mine/add-numbers/main.form:6:1: warning: unused variable 'x' [-Wunused-variable]",
         "warning", "/home/l/mine/add-numbers/main.form", 6, 1,
         "unused variable 'x' [-Wunused-variable]"},
        {"main.h:3:10: fatal error: missing.h: No such file or directory", "error", "main.h", 3,
         10, "missing.h: No such file or directory"},
        {"/home/l/mine/sum/main.form:4: error: Btn_Add has no setting Captoin", "error",
         "/home/l/mine/sum/main.form", 4, 0, "Btn_Add has no setting Captoin"},
        {"/home/l/mine/sum/main.h:9:10: note: declared here", "note", "/home/l/mine/sum/main.h", 9,
         10, "declared here"},
        {"CMake Error at CMakeLists.txt:4 (add_lesson):", "error", "CMakeLists.txt", 4, 0, ""},
        {"CMake Error: The source directory \"/x\" does not exist.", "error", "", 0, 0,
         "The source directory \"/x\" does not exist."},
        {"CMake Warning (dev) at CMakeLists.txt:2 (project):", "warning", "CMakeLists.txt", 2, 0,
         ""},
        {"collect2: error: ld returned 1 exit status", "error", "", 0, 0,
         "collect2: ld returned 1 exit status"},
        {"/usr/bin/ld: main.cpp.o: in function `TFrm_Main::Btn_AddClick(TObject*)':", nullptr},
        {"/home/l/mine/sum/main.cpp: In member function 'void TFrm_Main::Btn_AddClick(TObject*)':",
         nullptr},
        {"FAILED: CMakeFiles/sum.dir/main.cpp.o", nullptr},
        {"ninja: build stopped: subcommand failed.", nullptr},
        {"-- Configuring done (0.3s)", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        BuildOutput out;
        EXPECT_EQ(out.Add(c.line), c.kind != nullptr);
        if (!c.kind)
            continue;
        ASSERT_EQ(out.Messages().size(), 1);
        const BuildMessage& m = out.Messages()[0];
        EXPECT_EQ(m.kind, c.kind);
        EXPECT_EQ(m.file, c.file);
        EXPECT_EQ(m.line, c.lineNumber);
        EXPECT_EQ(m.column, c.column);
        EXPECT_EQ(m.text.toStdString(), c.text);
    }

    // g++'s quoted code and caret, and cmake's text, stay with their message; the next line
    // that is not indented ends it.
    BuildOutput out;
    for (const char* line : {"[1/3] Building CXX object CMakeFiles/sum.dir/main.cpp.o",
                             "main.cpp:15:36: error: 'WrappingSub' was not declared in this scope",
                             "   15 |     Edt_Result->SetText(IntToStr(WrappingSub(a, b)));",
                             "      |                                  ^~~~~~~~~~~",
                             "ninja: build stopped: subcommand failed.", "  indented, alone",
                             "CMake Error at CMakeLists.txt:4 (add_lesson):",
                             "  add_lesson has no FORMS", "[ 42%] Linking CXX executable sum"})
        out.Add(line);
    ASSERT_EQ(out.Messages().size(), 2);
    EXPECT_EQ(out.Messages()[0].more.size(), 2);
    EXPECT_TRUE(out.Messages()[0].more[1].contains("^~~"));
    EXPECT_EQ(out.Messages()[1].text.toStdString(), "add_lesson has no FORMS");
    EXPECT_EQ(out.Done(), 42);
    EXPECT_EQ(out.Total(), 100);
}

namespace {
// Each character's colour, weight and slant, as the view draws it; blanks and the marks around
// Arabic literals are left out.
QStringList Looks(const CodeView& view)
{
    QStringList looks;
    for (QTextBlock b = view.document()->begin(); b.isValid(); b = b.next()) {
        const QString text = b.text();
        QList<QTextLayout::FormatRange> ranges = b.layout()->formats();
        for (auto it = b.begin(); !it.atEnd(); ++it)
            ranges.append({it.fragment().position() - b.position(), it.fragment().length(),
                           it.fragment().charFormat()});
        QString line;
        for (int i = 0; i < text.size(); ++i) {
            if (text[i].isSpace() || text[i] == QChar(0x2066) || text[i] == QChar(0x2069))
                continue;
            QString look = "-";
            for (const auto& r : ranges)
                if (i >= r.start && i < r.start + r.length && r.format.hasProperty(QTextFormat::ForegroundBrush))
                    look = r.format.foreground().color().name() +
                           (r.format.fontWeight() >= QFont::Bold ? "b" : "") +
                           (r.format.fontItalic() ? "i" : "");
            line += text[i] + look + " ";
        }
        looks << line;
    }
    return looks;
}
} // namespace

// Code being edited is coloured as the build colours the lesson's own, in every lesson.
TEST(Colours, EditedCodeLooksAsTheLessonsOwnCodeDoes)
{
    for (const Lesson& l : LoadCourse()) {
        const QString folder = QString(LESSONS_BUILD) + "/share/lesson-suite/lessons/" + l.name;
        for (const CodeFile& f : LoadCode(l.name).files) {
            SCOPED_TRACE((l.name + "/" + f.name).toStdString());
            const CodeView shown(f.lines);
            const CodeView edited(QString::fromUtf8(Read(folder + "/" + f.name)), f.name);
            QStringList a = Looks(shown), b = Looks(edited);
            while (!b.isEmpty() && b.last().isEmpty())
                b.removeLast();
            ASSERT_EQ(a.size(), b.size());
            for (int i = 0; i < a.size(); ++i)
                EXPECT_EQ(b[i].toStdString(), a[i].toStdString()) << "line " << i + 1;
        }
    }
}

TEST(Edit, UndoesAndTellsOfChanges)
{
    CodeView view(QString("int a = 1;\nint b = 2;\n"), "main.cpp");
    EXPECT_FALSE(view.isReadOnly());
    EXPECT_FALSE(view.document()->isModified());
    view.GoTo(2, 5);
    EXPECT_EQ(view.textCursor().block().blockNumber(), 1);
    EXPECT_EQ(view.textCursor().positionInBlock(), 4);
    QTest::keyClicks(&view, "x");
    EXPECT_EQ(view.document()->findBlockByNumber(1).text(), "int xb = 2;");
    EXPECT_TRUE(view.document()->isModified());
    view.undo();
    EXPECT_EQ(view.toPlainText(), "int a = 1;\nint b = 2;\n");
}

// A screen reader takes the copy's code for text to edit, and the lesson's own for text to read,
// never for a label that cannot be typed in.
TEST(Edit, IsTextToEditForAScreenReader)
{
    CodeView edited(QString("int a;\n"), "main.cpp");
    CodeView shown(QStringList{"int a;"});
    QAccessibleInterface* e = QAccessible::queryAccessibleInterface(&edited);
    QAccessibleInterface* s = QAccessible::queryAccessibleInterface(&shown);
    ASSERT_TRUE(e && s);
    EXPECT_EQ(e->role(), QAccessible::EditableText);
    EXPECT_TRUE(e->state().editable && e->state().multiLine && !e->state().readOnly);
    ASSERT_TRUE(e->editableTextInterface() && e->textInterface());
    EXPECT_EQ(e->textInterface()->text(0, 6), "int a;");
    EXPECT_EQ(s->role(), QAccessible::EditableText);
    EXPECT_TRUE(s->state().readOnly && !s->state().editable);
}

// How a program ended, in the window's words.
TEST(Run, SaysHowTheProgramEnded)
{
    QTemporaryDir dir;
    const std::string pidFile = (dir.path() + "/child").toStdString();
    struct Case {
        std::string script;
        bool stop;
        const char* how;
    };
    const Case cases[] = {
        {"exit 0", false, "ended normally"},
        {"exit 3", false, "exit code 3"},
        {"kill -SEGV $$", false, "crashed: segmentation fault"},
        {"kill -ABRT $$", false, "crashed: aborted"},
        {"sleep 30", true, "stopped"},
        // one that does not answer is killed after a short wait
        {"trap '' TERM; sleep 30 & wait; sleep 30", true, "stopped"},
        // and what it started ends with it
        {"sleep 31 & echo $! > " + pidFile + "; wait", true, "stopped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        LessonRun run;
        QSignalSpy ended(&run, &LessonRun::Ended);
        ASSERT_TRUE(run.Start("/bin/sh", {"-c", QString::fromStdString(c.script)}));
        if (c.stop) {
            QTest::qWait(200);
            run.Stop();
        }
        ASSERT_TRUE(ended.wait(8000));
        EXPECT_EQ(ended[0][0].toString(), c.how);
        EXPECT_FALSE(run.Running());
    }
    const pid_t child = Read(dir.path() + "/child").trimmed().toInt();
    ASSERT_GT(child, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return kill(child, 0) != 0; }, 3000));
}

namespace {
// A copy whose configure step runs what its CMakeLists.txt says.
QString CopyWith(const QTemporaryDir& dir, const QByteArray& cmake)
{
    Write(dir.path() + "/CMakeLists.txt",
          "cmake_minimum_required(VERSION 3.25)\nproject(sum LANGUAGES NONE)\n" + cmake);
    return dir.path();
}
} // namespace

TEST(Build, AStoppedBuildEndsWithEverythingItStarted)
{
    QTemporaryDir dir;
    // the configure step starts a process that would go on for a minute
    const QString marker = dir.path() + "/pid";
    CopyBuild build;
    QSignalSpy finished(&build, &CopyBuild::Finished);
    build.Start(CopyWith(dir, "execute_process(COMMAND sh -c \"echo $$ > " + marker.toUtf8() +
                                  "; exec sleep 60\")\n"),
                "/nonexistent");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker) && !Read(marker).isEmpty(); },
                                10000));
    const pid_t sleeper = Read(marker).trimmed().toInt();
    build.Stop();
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(finished[0], QVariantList({false, true}));
    EXPECT_FALSE(build.Running());
    EXPECT_TRUE(QTest::qWaitFor([&] { return kill(sleeper, 0) != 0; }, 3000));
}

TEST(Build, AFailedConfigureIsReportedAndTakenAgain)
{
    QTemporaryDir dir;
    CopyBuild build;
    QSignalSpy finished(&build, &CopyBuild::Finished);
    QStringList printed;
    QObject::connect(&build, &CopyBuild::Printed, [&](const QString& l) { printed << l; });
    build.Start(CopyWith(dir, "message(FATAL_ERROR \"no kit here\")\n"), "/nonexistent");
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_EQ(finished[0], QVariantList({false, false}));
    BuildOutput out;
    for (const QString& l : printed)
        out.Add(l);
    ASSERT_FALSE(out.Messages().isEmpty()) << printed.join('\n').toStdString();
    EXPECT_EQ(out.Messages()[0].line, 3);
    EXPECT_EQ(out.Messages()[0].text, "no kit here");
    EXPECT_FALSE(QFile::exists(dir.path() + "/build/CMakeCache.txt"));
}

// Where the machine allows it, the build sees no network but its own loopback.
TEST(Build, RunsWithoutTheNetwork)
{
    if (CopyBuild::Isolation().isEmpty())
        GTEST_SKIP() << "no network namespace of one's own on this machine";
    QTemporaryDir dir;
    CopyBuild build;
    QSignalSpy finished(&build, &CopyBuild::Finished);
    build.Start(CopyWith(dir, "file(STRINGS /proc/net/dev devices REGEX \":\")\n"
                              "foreach(d IN LISTS devices)\n"
                              "  if(NOT d MATCHES \"^ *lo:\")\n"
                              "    message(FATAL_ERROR \"a network: ${d}\")\n"
                              "  endif()\n"
                              "endforeach()\n"),
                "/nonexistent");
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_TRUE(build.Isolated());
    // the configure step passed; the build itself has nothing to do
    EXPECT_TRUE(finished[0][0].toBool());
}

namespace {
// Answers the next question box with the button, as a learner would.
void Answer(QMessageBox::StandardButton button)
{
    QTimer::singleShot(0, [button] {
        (void)QTest::qWaitFor([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
                        3000);
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(button)->click();
    });
}
} // namespace

// The course window's copy: made from the build's staged lesson, edited, and its changes kept
// until the learner says otherwise.
TEST(Window, KeepsTheChangesOfACopyUntilTheyAreSavedOrGivenUp)
{
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    BrowserWindow window(false);
    window.show();
    ASSERT_TRUE(window.Choose("add-numbers"));
    QPushButton* tryIt = nullptr;
    for (QPushButton* b : window.findChildren<QPushButton*>())
        if (b->text() == "Try it yourself")
            tryIt = b;
    ASSERT_TRUE(tryIt);
    tryIt->click();
    const QString copy = data.path() + "/lesson-suite/mine/add-numbers";
    ASSERT_TRUE(QFile::exists(copy + "/main.cpp"));
    CodeView* code = nullptr;
    for (CodeView* v : window.findChildren<CodeView*>())
        if (v->objectName() == "main.cpp")
            code = v;
    ASSERT_TRUE(code);
    EXPECT_FALSE(code->isReadOnly());
    const QByteArray original = Read(copy + "/main.cpp");
    code->GoTo(1, 1);
    QTest::keyClicks(code, "// mine");
    QTest::keyClick(code, Qt::Key_Return);

    // Another lesson: cancelled, the copy stays open with its change.
    auto* list = window.findChild<QTreeWidget*>();
    QTreeWidgetItem* current = list->currentItem();
    Answer(QMessageBox::Cancel);
    list->setCurrentItem(list->topLevelItem(0)->child(0));
    QTest::qWait(50);
    EXPECT_EQ(list->currentItem(), current);
    EXPECT_TRUE(code->toPlainText().startsWith("// mine\n"));
    EXPECT_EQ(Read(copy + "/main.cpp"), original);

    // Saved when asked: the file holds the change, and another copy is the lesson's again.
    Answer(QMessageBox::Save);
    for (QPushButton* b : window.findChildren<QPushButton*>())
        if (b->text() == "Start again")
            b->click();
    EXPECT_EQ(Read(copy + "/main.cpp"), "// mine\n" + original);
    EXPECT_EQ(Read(copy + "-2/main.cpp"), original);

    // Another lesson while the copy builds: the build ends, and no program of it starts.
    for (QPushButton* b : window.findChildren<QPushButton*>())
        if (b->text() == "Build and run")
            b->click();
    auto* build = window.findChild<CopyBuild*>();
    ASSERT_TRUE(build && build->Running());
    QSignalSpy finished(build, &CopyBuild::Finished);
    list->setCurrentItem(list->topLevelItem(0)->child(0));
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_FALSE(build->Running());
    QTest::qWait(100);
    EXPECT_TRUE(window.findChildren<LessonRun*>().isEmpty());
    window.close();
    qunsetenv("XDG_DATA_HOME");
}

// Alt and one letter opens one menu, and the letter in it one item, in English and in Arabic: two
// items with one letter would only take turns being chosen.
TEST(Window, EachMenuLetterChoosesOneItemInBothLanguages)
{
    QHash<QString, QString> arabic;
    QFile ts(QString(LESSONS_SOURCE) + "/browser/translations/lesson-suite_ar.ts");
    ASSERT_TRUE(ts.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&ts);
    QString source;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (xml.name() == u"source")
            source = xml.readElementText();
        else if (xml.name() == u"translation")
            arabic.insert(source, xml.readElementText());
    }
    const auto letter = [](const QString& text) {
        const QRegularExpressionMatch m = QRegularExpression("&([^&])").match(text);
        return m.hasMatch() ? m.captured(1).toLower() : QString();
    };
    BrowserWindow window(false);
    QList<QList<QAction*>> menus = {window.menuBar()->actions()};
    for (QAction* m : window.menuBar()->actions())
        menus << m->menu()->actions();
    for (const bool inArabic : {false, true})
        for (const QList<QAction*>& items : menus) {
            QHash<QString, QString> taken;
            for (QAction* a : items) {
                if (a->isSeparator())
                    continue;
                const QString text = inArabic ? arabic.value(a->text()) : a->text();
                SCOPED_TRACE(text.toStdString());
                const QString key = letter(text);
                ASSERT_FALSE(key.isEmpty());
                EXPECT_FALSE(taken.contains(key)) << "also " << taken.value(key).toStdString();
                taken.insert(key, text);
            }
        }
}

// Compare is in the Lesson menu too, with its keys, and only when its button is: a copy not yet
// built has no program to compare.
TEST(Window, ComparesFromTheLessonMenuWhenItsButtonCan)
{
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    BrowserWindow window(false);
    window.show();
    ASSERT_TRUE(window.Choose("add-numbers"));
    QAction* compare = nullptr;
    for (QAction* m : window.menuBar()->actions())
        for (QAction* a : m->menu()->actions())
            if (a->text() == "Com&pare with the lesson")
                compare = a;
    ASSERT_TRUE(compare);
    EXPECT_EQ(compare->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    QPushButton* tryIt = nullptr;
    QPushButton* button = nullptr;
    for (QPushButton* b : window.findChildren<QPushButton*>()) {
        if (b->text() == "Try it yourself")
            tryIt = b;
        if (b->text() == "Compare with the lesson")
            button = b;
    }
    ASSERT_TRUE(tryIt && button);
    EXPECT_FALSE(compare->isEnabled());
    tryIt->click();
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(compare->isEnabled());
    window.close();
    qunsetenv("XDG_DATA_HOME");
}

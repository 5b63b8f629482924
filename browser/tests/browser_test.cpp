// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// The course window's parts on the offscreen platform: the catalogue the build made, the code as
// it is shown, and a run's reports as they arrive over the channel.
#include <QApplication>
#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

#include "../code_view.h"
#include "../course.h"
#include "../lesson_run.h"

namespace {
QStringList SourceLines(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
// What a line shows, less the marks that keep each Arabic literal in its place.
QString WithoutIsolates(QString s)
{
    return s.remove(QChar(0x2066)).remove(QChar(0x2069));
}
} // namespace

TEST(Course, ListsEveryLessonInCourseOrderWithItsStepsAndCode)
{
    const QList<Lesson> lessons = LoadCourse();
    ASSERT_EQ(lessons.size(), 26);
    const QStringList groups = {"first-programs", "workbenches", "calculator", "controls",
                                "graphics",       "windows",     "routines"};
    int group = 0;
    for (int i = 0; i < lessons.size(); ++i) {
        const Lesson& l = lessons[i];
        EXPECT_EQ(l.number, QString("%1").arg(i + 1, 2, 10, QChar('0')));
        // groups come one after the other, never split
        while (group < groups.size() && groups[group] != l.group)
            ++group;
        EXPECT_LT(group, groups.size()) << l.name.toStdString() << " stands out of its group";
        EXPECT_GE(l.stepsEn.size(), 3) << l.name.toStdString();
        EXPECT_EQ(l.stepsEn.size(), l.stepsAr.size()) << l.name.toStdString();
        EXPECT_FALSE(LoadCode(l.name).files.isEmpty()) << l.name.toStdString();
        EXPECT_FALSE(QPixmap(":/pictures/" + l.name + ".png").isNull()) << l.name.toStdString();
    }
    EXPECT_EQ(lessons[1].name, "add-numbers");
    EXPECT_EQ(lessons[1].titleAr, "جمع عددين");
}

// The code is shown line for line as the file holds it, empty lines and indentation too, so that
// a handler's definition found by its line is marked where it stands.
TEST(Code, ShowsEachFileLineForLineAndFindsEachHandlersDefinition)
{
    for (const QString& lesson : {QString("add-numbers"), QString("login-demo")}) {
        const LessonCode code = LoadCode(lesson);
        const QString folder = QString(LESSONS_SOURCE) +
                               (lesson == "add-numbers" ? "/lessons/first-programs/add-numbers/"
                                                        : "/lessons/windows/login-demo/");
        for (const CodeFile& f : code.files) {
            const QStringList source = SourceLines(folder + f.name);
            CodeView view(f.lines);
            ASSERT_EQ(view.document()->blockCount(), source.size()) << f.name.toStdString();
            for (int i = 0; i < source.size(); ++i)
                EXPECT_EQ(WithoutIsolates(view.document()->findBlockByNumber(i).text()), source[i])
                    << f.name.toStdString() << ":" << i + 1;
            // A copy of the whole view is the file itself.
            view.selectAll();
            view.copy();
            EXPECT_EQ(QGuiApplication::clipboard()->text(), source.join('\n'))
                << f.name.toStdString();
        }
        for (auto it = code.handlers.begin(); it != code.handlers.end(); ++it) {
            const QStringList source = SourceLines(folder + it.value().first);
            const QString method = it.key().section("::", 1);
            EXPECT_TRUE(source.value(it.value().second - 1).contains("::" + method + "("))
                << it.key().toStdString();
        }
    }
    const QString addNumbers = LESSONS_SOURCE "/lessons/first-programs/add-numbers/main.cpp";
    const int definition =
        SourceLines(addNumbers).indexOf(QRegularExpression(".*::Btn_AddClick\\(.*")) + 1;
    ASSERT_GT(definition, 0);
    EXPECT_EQ(LoadCode("add-numbers").handlers.value("TFrm_Main::Btn_AddClick"),
              qMakePair(QString("main.cpp"), definition));
}

TEST(Code, GrowsForAProjector)
{
    const LessonCode code = LoadCode("add-numbers");
    CodeView view(code.files[0].lines);
    view.resize(600, 400);
    auto lineHeight = [&] {
        return view.document()->documentLayout()->blockBoundingRect(view.document()->begin()).height();
    };
    const qreal normal = lineHeight();
    view.SetZoom(8);
    EXPECT_GT(lineHeight(), normal * 1.3);
    view.SetZoom(0);
    EXPECT_EQ(lineHeight(), normal);
}

TEST(Code, MarksOneLineAtATime)
{
    CodeView view({"a", "", "b", "c"});
    view.Mark(3);
    ASSERT_EQ(view.extraSelections().size(), 1);
    EXPECT_EQ(view.extraSelections()[0].cursor.block().blockNumber(), 2);
    view.Mark(0);
    EXPECT_TRUE(view.extraSelections().isEmpty());
}

// A program started by a run finds the channel in its environment and reports over it.
TEST(Run, HearsWhatTheProgramReportsAndWhenItEnds)
{
    LessonRun run;
    QSignalSpy reports(&run, &LessonRun::Reported);
    QSignalSpy finished(&run, &LessonRun::Finished);
    ASSERT_TRUE(run.Start("/bin/sh", {"-c", "printf 'handler\\tBtn_A\\tOnClick\\tBtn_AClick\\tTF\\t"
                                            "main.form:4' >&$LESSONS_REPORT_FD; "
                                            "printf 'error\\tno' >&$LESSONS_REPORT_FD"}));
    ASSERT_TRUE(finished.wait(5000));
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports[0][0].toStringList(),
              QStringList({"handler", "Btn_A", "OnClick", "Btn_AClick", "TF", "main.form:4"}));
    EXPECT_EQ(reports[1][0].toStringList(), QStringList({"error", "no"}));
}

TEST(Run, SaysWhyAProgramCouldNotStart)
{
    LessonRun run;
    EXPECT_FALSE(run.Start("/nonexistent/lesson-none"));
    EXPECT_FALSE(run.ErrorText().isEmpty());
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

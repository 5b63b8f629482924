// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// The course window: the lessons in course order, grouped as the course is; a lesson's page with
// its "try this" steps; its code; and, while a lesson started from here runs, its handlers marked
// in the code as they run and listed in the events pane. "Try it yourself" makes the learner's own
// copy of a lesson, whose code is edited, built with the kit and run here.
#include <QHash>
#include <QMainWindow>
#include <sys/types.h>

#include "build_messages.h"
#include "course.h"

class CodeView;
class CopyBuild;
class LessonRun;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QProcess;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

class BrowserWindow : public QMainWindow {
    Q_OBJECT
  public:
    // arabic: the interface's language; the lessons' own texts follow it.
    explicit BrowserWindow(bool arabic, QWidget* parent = nullptr);
    // Shows the lesson's page (by program name), or its code; false when there is no such lesson.
    bool Choose(const QString& name, bool code = false);
    // Opens the learner's copy (its folder under mine) of the lesson shown, at its code.
    void OpenCopy(const QString& folder);

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    void Fill();
    void ShowLesson(int index);
    void EnsureCode();
    void Zoom(int points);
    void ShowPage();
    void ShowCode();
    void Start();
    void About();
    // The learner's own copy: made, saved, built and run; left only with its changes saved or
    // given up as the learner chooses.
    void TryIt();
    bool Save();
    bool MayLeaveCopy();
    void CloseCopy();
    void BuildAndRun();
    void Built(bool ok, bool stopped);
    void RunOwn();
    void StopOwn();
    void Printed(const QString& line);
    // Plays the lesson's "try this" steps against the lesson and the copy's program, and lists
    // where they differ.
    void Compare();
    void Compared(int code);
    // The lines the comparison printed so far, into its list.
    void ReadComparison();
    // Asks the comparison to end, with the hidden desktops it started; its process group.
    pid_t EndComparison();
    // Where the copy's build puts its program.
    QString OwnProgram() const;
    void OpenMessage(QListWidgetItem* item);
    void ShowCopies();
    void UpdateCopyControls();
    QString Shown() const; // the lesson, or the copy, whose code and events are shown
    void Heard(const QString& lesson, const QStringList& fields);
    void ShowEvents();
    QString Title(const Lesson& l) const;
    QString OtherTitle(const Lesson& l) const;
    QString GroupName(const QString& group) const;

    const bool arabic_;
    QList<Lesson> lessons_;
    int current_ = -1;
    LessonCode code_;
    int zoom_ = 0; // points above the code's own size
    QString codeFor_;                    // the lesson whose code the views hold
    QHash<QString, QStringList> events_; // lesson -> what its runs reported, in order
    QHash<QString, CodeView*> views_;    // file -> its view, of the lesson shown

    QTreeWidget* list_;
    QTabWidget* pages_;
    QTextBrowser* page_;
    QPushButton* start_;
    QPushButton* code_button_;
    QTabWidget* files_;
    QListWidget* eventList_;
    QLabel* running_;

    QString copy_; // the folder of the copy shown, or empty for the lesson's own code
    CopyBuild* build_;
    LessonRun* own_ = nullptr; // the copy's program while it runs
    BuildOutput output_;
    QPushButton* try_;
    QListWidget* copies_;
    QLabel* copiesTitle_;
    QWidget* copyBar_;
    QLabel* copyTitle_;
    QPushButton* save_;
    QPushButton* buildRun_;
    QPushButton* stop_;
    QPushButton* again_;
    QPushButton* compare_;
    QProcess* comparing_ = nullptr;
    QListWidget* comparison_;
    QString compareReason_; // the last thing the comparison said of itself
    bool compareFocused_ = false; // the learner pressed Compare from the keyboard or the mouse
    QProgressBar* progress_;
    QTabWidget* buildPane_;
    QListWidget* messages_;
    QPlainTextEdit* details_;
    QAction* saveAction_;
    QAction* buildAction_;
    QAction* stopAction_;
    QAction* againAction_;
    QAction* compareAction_;
};

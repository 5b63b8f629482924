// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// The course window: the lessons in course order, grouped as the course is; a lesson's page with
// its "try this" steps; its code; and, while a lesson started from here runs, its handlers marked
// in the code as they run and listed in the events pane.
#include <QHash>
#include <QMainWindow>

#include "course.h"

class CodeView;
class QLabel;
class QListWidget;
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

  private:
    void Fill();
    void ShowLesson(int index);
    void EnsureCode();
    void Zoom(int points);
    void ShowPage();
    void ShowCode();
    void Start();
    void About();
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
};

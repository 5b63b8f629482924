// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// One lesson program started from the course window, and the reports of its handlers. The
// reports come over a socket whose other end only this run hands to the program
// (LESSONS_REPORT_FD); the program sends them without ever waiting.
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTimer>

class QSocketNotifier;

class LessonRun : public QObject {
    Q_OBJECT
  public:
    explicit LessonRun(QObject* parent = nullptr);
    ~LessonRun() override;
    // Starts the program (in folder, when one is given); false (with the reason in ErrorText)
    // when it could not start.
    bool Start(const QString& program, const QStringList& arguments = {},
               const QString& folder = {});
    QString ErrorText() const { return error_; }
    // Ends the program and what it started: asked to end, then killed when it has not after a
    // short wait.
    void Stop();
    bool Running() const { return process_.state() != QProcess::NotRunning; }
    // How a program ended, as the window says it: "ended normally", "exit code 3", "crashed:
    // segmentation fault", "stopped".
    static QString HowItEnded(int exitCode, QProcess::ExitStatus status, bool stopped);

  signals:
    // fields: "handler", object, event, handler, window class, "description:line"; or "error",
    // the error's text.
    void Reported(const QStringList& fields);
    void Finished(int exitCode);
    // how: as HowItEnded says it.
    void Ended(const QString& how);

  private:
    void Read();
    QProcess process_;
    int socket_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    QString error_;
    bool stopped_ = false;
};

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

class QSocketNotifier;

class LessonRun : public QObject {
    Q_OBJECT
  public:
    explicit LessonRun(QObject* parent = nullptr);
    ~LessonRun() override;
    // Starts the program; false (with the reason in ErrorText) when it could not start.
    bool Start(const QString& program, const QStringList& arguments = {});
    QString ErrorText() const { return error_; }

  signals:
    // fields: "handler", object, event, handler, window class, "description:line"; or "error",
    // the error's text.
    void Reported(const QStringList& fields);
    void Finished(int exitCode);

  private:
    void Read();
    QProcess process_;
    int socket_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    QString error_;
};

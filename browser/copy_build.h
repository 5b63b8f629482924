// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// The build of a learner's copy with the kit: cmake's configure step once, then cmake --build, each
// a process of its own that the window never waits for. It runs in the copy's folder, as the
// learner, without the network where the machine lets a process leave it (a network namespace of
// its own, unshare --net), and can be stopped, with everything it started.
#include <QObject>
#include <QProcess>
#include <QStringList>

class QTimer;

class CopyBuild : public QObject {
    Q_OBJECT
  public:
    explicit CopyBuild(QObject* parent = nullptr);
    ~CopyBuild() override;
    // Builds the copy in folder/build against the kit found under prefix (CMAKE_PREFIX_PATH).
    void Start(const QString& folder, const QString& prefix);
    // Ends the build and every process of it: terminated, then killed after a short wait.
    void Stop();
    bool Running() const { return process_ != nullptr; }
    // Whether the last build ran without the network.
    bool Isolated() const { return isolated_; }
    // The words that start a command without the network, or none where the machine has no way.
    static QStringList Isolation();

  signals:
    // One line of the build's output, as printed.
    void Printed(const QString& line);
    // Progress from 0 to 100; the configure step counts as the first tenth.
    void Progressed(int percent);
    // ok: the program was built; stopped: the learner stopped the build.
    void Finished(bool ok, bool stopped);

  private:
    void Run(const QStringList& command, int from, int to);
    void Read();
    void Ended(int code, QProcess::ExitStatus status);
    QProcess* process_ = nullptr;
    QTimer* kill_;
    QString folder_;
    QByteArray pending_;
    bool configuring_ = false, stopping_ = false, isolated_ = false;
    int from_ = 0, to_ = 100;
};

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "lesson_run.h"

#include <QProcessEnvironment>
#include <csignal>
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

LessonRun::LessonRun(QObject* parent) : QObject(parent)
{
    connect(&process_, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
        Read();
        emit Finished(code);
        emit Ended(HowItEnded(code, status, stopped_));
    });
}

LessonRun::~LessonRun()
{
    if (socket_ >= 0)
        close(socket_);
}

bool LessonRun::Start(const QString& program, const QStringList& arguments, const QString& folder)
{
    stopped_ = false;
    if (!folder.isEmpty())
        process_.setWorkingDirectory(folder);
    int ends[2];
    // Datagrams: a report arrives whole or not at all.
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) {
        error_ = QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    socket_ = ends[0];
    const int childEnd = ends[1];
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LESSONS_REPORT_FD", QString::number(childEnd));
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    // Only the program's end crosses into it; everything else keeps close-on-exec.
    // A group of its own, so that a stop reaches whatever the program starts too.
    process_.setChildProcessModifier([childEnd] {
        fcntl(childEnd, F_SETFD, 0);
        setpgid(0, 0);
    });
    process_.start(program, arguments);
    close(childEnd);
    if (!process_.waitForStarted(5000)) {
        error_ = process_.errorString();
        return false;
    }
    notifier_ = new QSocketNotifier(socket_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &LessonRun::Read);
    return true;
}

void LessonRun::Read()
{
    if (socket_ < 0)
        return;
    char buffer[4096];
    for (;;) {
        const ssize_t n = recv(socket_, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0) {
            emit Reported(QString::fromUtf8(buffer, n).split('\t'));
            continue;
        }
        if (n == 0) { // the program has ended
            notifier_->setEnabled(false);
            close(socket_);
            socket_ = -1;
        }
        return;
    }
}

void LessonRun::Stop()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    stopped_ = true;
    const pid_t group = static_cast<pid_t>(process_.processId());
    ::kill(-group, SIGTERM);
    // A program that does not answer is killed, with all it started.
    QTimer::singleShot(2000, this, [this, group] {
        if (process_.state() != QProcess::NotRunning)
            ::kill(-group, SIGKILL);
    });
}

QString LessonRun::HowItEnded(int exitCode, QProcess::ExitStatus status, bool stopped)
{
    if (stopped)
        return tr("stopped");
    if (status == QProcess::NormalExit)
        return exitCode == 0 ? tr("ended normally") : tr("exit code %1").arg(exitCode);
    // After a crash the code is the signal's number.
    QString signal;
    switch (exitCode) {
    case SIGSEGV: signal = tr("segmentation fault"); break;
    case SIGABRT: signal = tr("aborted"); break;
    case SIGFPE: signal = tr("arithmetic error"); break;
    case SIGILL: signal = tr("illegal instruction"); break;
    case SIGBUS: signal = tr("bus error"); break;
    case SIGKILL: signal = tr("killed"); break;
    case SIGTERM: signal = tr("terminated"); break;
    default: signal = tr("signal %1").arg(exitCode);
    }
    return tr("crashed: %1").arg(signal);
}

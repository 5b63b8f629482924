// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "copy_build.h"

#include "build_messages.h"

#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <unistd.h>


// Builds a folder with cmake in child processes, one at a time, and reports through signals. Start
// chooses between configuring and building, Run launches the command, Read turns its output into
// lines and percentages, and Ended either launches the build step after a good configure or emits
// Finished. A non-null process_ means a build is under way: Run sets it and Ended clears it, also
// stopping the kill_ timer that Stop starts.
CopyBuild::CopyBuild(QObject* parent) : QObject(parent), kill_(new QTimer(this))
{
    kill_->setSingleShot(true);
    kill_->setInterval(2000);
    connect(kill_, &QTimer::timeout, this, [this] {
        // The minus sign addresses the whole process group that Run's setpgid makes. The id must
        // be above 0, since kill with 0 signals this program's own group.
        if (process_ && process_->processId() > 0)
            ::kill(-static_cast<pid_t>(process_->processId()), SIGKILL);
    });
}

CopyBuild::~CopyBuild()
{
    // The window closes: nothing of the build outlives it.
    if (process_ && process_->processId() > 0) {
        ::kill(-static_cast<pid_t>(process_->processId()), SIGKILL);
        process_->waitForFinished(1000);
    }
}

QStringList CopyBuild::Isolation()
{
    // Asked once: a user namespace of one's own maps the learner to themself, and a network
    // namespace of its own has no way out but its loopback.
    static const QStringList words = [] {
        const QString unshare = QStandardPaths::findExecutable("unshare");
        if (unshare.isEmpty())
            return QStringList();
        const QStringList command = {unshare, "--net", "--map-current-user", "--"};
        QProcess probe;
        // Finding unshare is not enough, as the system may refuse the namespaces, so a harmless
        // command is tried through it first.
        probe.start(command[0], command.mid(1) << "true");
        if (probe.waitForFinished(3000) && probe.exitStatus() == QProcess::NormalExit &&
            probe.exitCode() == 0)
            return command;
        probe.kill();
        probe.waitForFinished(1000);
        return QStringList();
    }();
    return words;
}

void CopyBuild::Start(const QString& folder, const QString& prefix)
{
    if (process_)
        return;
    folder_ = folder;
    stopping_ = false;
    const QString build = folder + "/build";
    // The cache stands for a finished configure step, so the build alone fills 0 to 100 and prefix
    // goes unused.
    if (QFileInfo::exists(build + "/CMakeCache.txt")) {
        Run({"cmake", "--build", build}, 0, 100);
        return;
    }
    configuring_ = true;
    QStringList configure = {"cmake", "-S", folder, "-B", build, "-DCMAKE_PREFIX_PATH=" + prefix};
    if (!QStandardPaths::findExecutable("ninja").isEmpty())
        configure << "-G" << "Ninja";
    Run(configure, 0, 10);
}

void CopyBuild::Run(const QStringList& command, int from, int to)
{
    from_ = from;
    to_ = to;
    emit Progressed(from);
    const QStringList isolation = Isolation();
    isolated_ = !isolation.isEmpty();
    const QStringList full = isolation + command;
    emit Printed("$ " + command.join(' '));
    process_ = new QProcess(this);
    process_->setWorkingDirectory(folder_);
    process_->setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // the compiler's messages plain, one a line, in English whatever the desktop's language
    env.insert("LC_MESSAGES", "C");
    // LC_ALL overrides the other locale variables; its UTF-8 matches the decoding in Read.
    env.insert("LC_ALL", "C.UTF-8");
    env.insert("GCC_COLORS", "");
    env.insert("NINJA_STATUS", "[%f/%t] ");
    // Half the threads, but at least one: 8 give 4, while 1 gives 0 and is raised to 1.
    env.insert("CMAKE_BUILD_PARALLEL_LEVEL",
               QString::number(std::max(1, QThread::idealThreadCount() / 2)));
    env.remove("MAKEFLAGS");
    process_->setProcessEnvironment(env);
    // A group of its own, so that a stop reaches the compilers it started too.
    process_->setChildProcessModifier([] { setpgid(0, 0); });
    connect(process_, &QProcess::readyRead, this, &CopyBuild::Read);
    connect(process_, &QProcess::finished, this, &CopyBuild::Ended);
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) {
            emit Printed(process_->errorString());
            Ended(-1, QProcess::CrashExit);
        }
    });
    process_->start(full[0], full.mid(1));
}

void CopyBuild::Read()
{
    pending_ += process_->readAll();
    // Only whole lines are decoded, so a UTF-8 character split between two reads waits in pending_
    // for the rest of its line.
    for (int end; (end = pending_.indexOf('\n')) >= 0;) {
        const QString line = QString::fromUtf8(pending_.left(end)).remove('\r');
        pending_.remove(0, end + 1);
        int done = 0, total = 0;
        // Maps the step's own count into its share of the bar: with from_ 10 and to_ 100, 30 of
        // 120 gives 10 + 2700 / 120 = 32, rounded down.
        if (ReadProgress(line, &done, &total) && total > 0)
            emit Progressed(from_ + (to_ - from_) * done / total);
        emit Printed(line);
    }
}

void CopyBuild::Ended(int code, QProcess::ExitStatus status)
{
    if (!process_)
        return;
    if (process_->state() != QProcess::NotRunning)
        return;
    // Takes what is still unread while process_ is set; a last line without a newline is then
    // printed from pending_.
    Read();
    if (!pending_.isEmpty())
        emit Printed(QString::fromUtf8(pending_));
    pending_.clear();
    kill_->stop();
    // Deleted later, because this runs inside a signal of that very process.
    process_->deleteLater();
    process_ = nullptr;
    const bool ok = status == QProcess::NormalExit && code == 0;
    // A stop that arrives during the configure step must not lead on to the build, even if cmake
    // still exits with 0.
    if (ok && configuring_ && !stopping_) {
        configuring_ = false;
        Run({"cmake", "--build", folder_ + "/build"}, 10, 100);
        return;
    }
    configuring_ = false;
    // Start would take a leftover cache for a finished configure step, so it goes when no build
    // files came with it.
    if (!ok && QFileInfo::exists(folder_ + "/build/CMakeCache.txt") &&
        !QFileInfo::exists(folder_ + "/build/build.ninja") &&
        !QFileInfo::exists(folder_ + "/build/Makefile"))
        // A configure step that failed is taken again next time.
        QFile::remove(folder_ + "/build/CMakeCache.txt");
    if (ok)
        emit Progressed(100);
    emit Finished(ok && !stopping_, stopping_);
}

void CopyBuild::Stop()
{
    if (!process_ || process_->processId() <= 0)
        return;
    stopping_ = true;
    ::kill(-static_cast<pid_t>(process_->processId()), SIGTERM);
    kill_->start();
}

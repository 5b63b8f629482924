// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "own_copy.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>

namespace {
QString Share()
{
    return QCoreApplication::applicationDirPath() + "/../share/lesson-suite";
}

// The copy number of entry, a copy of lesson (1 for NAME itself), or 0 when it is none.
int CopyNumber(const QString& entry, const QString& lesson)
{
    if (entry == lesson)
        return 1;
    static const QRegularExpression suffix("^-([2-9]|[1-9]\\d+)$");
    if (!entry.startsWith(lesson))
        return 0;
    const QRegularExpressionMatch m = suffix.match(entry.mid(lesson.size()));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// Copies the files below from into to, each writable by its owner (the originals may be read
// only).
bool CopyTree(const QString& from, const QString& to, QString* error)
{
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    const QDir base(from);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + "/" + base.relativeFilePath(path);
        if (it.fileInfo().isDir()) {
            if (!QDir().mkpath(target)) {
                *error = QCoreApplication::translate("OwnCopy", "%1 could not be made").arg(target);
                return false;
            }
            continue;
        }
        QFile::remove(target); // a sample file may stand in for one of the lesson's
        if (!QFile::copy(path, target)) {
            *error = QCoreApplication::translate("OwnCopy", "%1 could not be copied").arg(path);
            return false;
        }
        QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner |
                                          QFile::ReadOwner);
    }
    return true;
}

// Renames the filled folder to target, only while target does not exist.
bool RenameNew(const QString& filled, const QString& target)
{
    const QByteArray from = QFile::encodeName(filled), to = QFile::encodeName(target);
    if (renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the exclusive rename: the name is taken with mkdir, which fails when
    // it exists, and the empty folder is then replaced in one step.
    return QDir().mkdir(target) && std::rename(from.constData(), to.constData()) == 0;
}
} // namespace

QString MineFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           "/lesson-suite/mine";
}

QString LessonSources(const QString& lesson)
{
    return QDir::cleanPath(Share() + "/lessons/" + lesson);
}

QString LessonSamples(const QString& lesson)
{
    // installed, or staged in the build; the build's own starters take them from build/samples
    for (const QString& place : {Share() + "/samples/", QCoreApplication::applicationDirPath() +
                                                            "/../samples/"})
        if (QFileInfo(place + lesson).isDir())
            return QDir::cleanPath(place + lesson);
    return {};
}

QStringList CopiesOf(const QString& mine, const QString& lesson)
{
    QList<QPair<int, QString>> found;
    for (const QString& entry : QDir(mine).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (const int n = CopyNumber(entry, lesson))
            found.append({n, entry});
    std::sort(found.begin(), found.end());
    QStringList copies;
    for (const auto& f : found)
        copies << f.second;
    return copies;
}

QString MakeCopy(const QString& sources, const QString& samples, const QString& mine,
                 const QString& lesson, QString* error)
{
    if (!QFileInfo(sources + "/CMakeLists.txt").isFile()) {
        *error = QCoreApplication::translate("OwnCopy", "the lesson's sources are not installed "
                                                        "(%1)").arg(sources);
        return {};
    }
    if (!QDir().mkpath(mine)) {
        *error = QCoreApplication::translate("OwnCopy", "%1 could not be made").arg(mine);
        return {};
    }
    // Hidden while it fills, and removed if anything fails.
    QTemporaryDir filling(mine + "/." + lesson + ".XXXXXX");
    if (!filling.isValid()) {
        *error = filling.errorString();
        return {};
    }
    if (!CopyTree(sources, filling.path(), error) ||
        (!samples.isEmpty() && !CopyTree(samples, filling.path(), error)))
        return {};
    QFile::setPermissions(filling.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (int n = 1; n < 10000; ++n) {
        const QString target = mine + "/" + (n == 1 ? lesson : lesson + "-" + QString::number(n));
        if (QFileInfo::exists(target))
            continue;
        if (RenameNew(filling.path(), target)) {
            filling.setAutoRemove(false);
            return target;
        }
        if (errno != EEXIST && errno != ENOTEMPTY) {
            *error = QString::fromLocal8Bit(strerror(errno));
            return {};
        }
    }
    *error = QCoreApplication::translate("OwnCopy", "there is no free name for another copy");
    return {};
}

QStringList CodeFilesOf(const QString& folder)
{
    const QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    QStringList ordered;
    for (const QString& form : names) {
        if (!form.endsWith(".form"))
            continue;
        const QString stem = form.chopped(5);
        ordered << form;
        for (const QString& module : {stem + ".h", stem + ".cpp"})
            if (names.contains(module))
                ordered << module;
    }
    return ordered;
}

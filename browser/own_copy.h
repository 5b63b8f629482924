// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// The learner's own copies of a lesson, in $XDG_DATA_HOME/lesson-suite/mine: NAME, NAME-2, NAME-3
// and so on. A copy is filled in a hidden folder beside them and renamed into place under a name
// that is still free, so that no copy is ever written over and a half copy is never seen.
#include <QString>
#include <QStringList>

// $XDG_DATA_HOME/lesson-suite/mine (~/.local/share/... by default).
QString MineFolder();
// Where the kit keeps a lesson's sources and sample files, from this program's own place.
QString LessonSources(const QString& lesson);
QString LessonSamples(const QString& lesson);

// The copies of the lesson under mine, in the order they were made (NAME, NAME-2, ...).
QStringList CopiesOf(const QString& mine, const QString& lesson);

// Copies the lesson's folder and, when there is one, its sample folder into a new copy under
// mine; returns the copy's folder, or an empty string with the reason in error.
QString MakeCopy(const QString& sources, const QString& samples, const QString& mine,
                 const QString& lesson, QString* error);

// The copy's files as the course shows them: each window description, then its module's header
// and source.
QStringList CodeFilesOf(const QString& folder);

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// The course as the build describes it: the lessons in order, and each lesson's code.
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

struct Lesson {
    QString name, number, group, caption;
    QString titleEn, titleAr, subjectEn, subjectAr;
    QStringList stepsEn, stepsAr;
};

struct CodeFile {
    QString name;
    QStringList lines; // coloured HTML, one a line
};

struct LessonCode {
    QList<CodeFile> files;
    // "TFrm_Main::Btn_AddClick" -> the file and line where its definition begins
    QHash<QString, QPair<QString, int>> handlers;
};

QList<Lesson> LoadCourse();
LessonCode LoadCode(const QString& lesson);

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "course.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// Reads the course from JSON under the resource path :/course/. LoadCourse takes the list of
// lessons from course.json, and LoadCode takes one lesson's files and handler places from the JSON
// named after it. Both go through Read, which gives an empty object when the file does not open or
// holds no JSON object, so callers get empty results and no error.
QJsonObject Read(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

QStringList Strings(const QJsonValue& v)
{
    QStringList out;
    for (const QJsonValue& s : v.toArray())
        out << s.toString();
    return out;
}
} // namespace

QList<Lesson> LoadCourse()
{
    QList<Lesson> lessons;
    for (const QJsonValue& v : Read(":/course/course.json")["lessons"].toArray()) {
        const QJsonObject o = v.toObject();
        // The values fill Lesson by position, so their order must follow the order of its fields.
        lessons.append({o["name"].toString(), o["number"].toString(), o["group"].toString(),
                        o["caption"].toString(), o["title_en"].toString(), o["title_ar"].toString(),
                        o["subject_en"].toString(), o["subject_ar"].toString(),
                        Strings(o["steps_en"]), Strings(o["steps_ar"])});
    }
    return lessons;
}

LessonCode LoadCode(const QString& lesson)
{
    const QJsonObject o = Read(":/course/" + lesson + ".json");
    LessonCode code;
    for (const QJsonValue& v : o["files"].toArray())
        code.files.append({v["name"].toString(), Strings(v["lines"])});
    const QJsonObject handlers = o["handlers"].toObject();
    for (auto it = handlers.begin(); it != handlers.end(); ++it) {
        const QJsonArray place = it.value().toArray();
        // A place is an array of file and line: ["main.cpp", 12] becomes the pair of main.cpp and
        // 12.
        code.handlers.insert(it.key(), {place[0].toString(), place[1].toInt()});
    }
    return code;
}

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "differences.h"

#include <QRegularExpression>
#include <QString>

namespace {
// What the sentence names: the control, or what else was read.
std::string Object(const Reading& r, bool arabic)
{
    switch (r.kind) {
    case Reading::kBox:
        return arabic ? "الرسالة" : "the message box";
    case Reading::kWindows:
        return arabic ? "النوافذ المفتوحة" : "the open windows";
    case Reading::kCount:
        return (arabic ? "عدد " : "the number of ") + r.object;
    case Reading::kEnd: // its own sentence
    case Reading::kNamed:
        break;
    }
    return r.object;
}
} // namespace

std::string Shown(const Reading& r, bool arabic)
{
    if (r.missing)
        return arabic ? "لا رسالة" : "no message box";
    if (r.kind == Reading::kEnd && arabic) {
        if (r.value.rfind(kEndedWith, 0) == 0)
            return "انتهى برمز الخروج " + r.value.substr(kEndedWith.size());
        if (r.value.rfind(kCrashed, 0) == 0)
            return "انهار (" + r.value.substr(kCrashed.size());
        return "ما زال يعمل";
    }
    if (r.value == kTicked)
        return arabic ? "علامة" : "a tick";
    if (r.value == kNotTicked)
        return arabic ? "لا علامة" : "no tick";
    if (r.value.empty())
        return arabic ? "لا شيء" : "nothing";
    if (r.value.find_first_not_of(' ') == std::string::npos) // blanks, which would not show
        return "'" + r.value + "'";
    // lines side by side, without the invisible marks that set a text's direction
    QString s = QString::fromStdString(r.value);
    s.replace('\n', " / ");
    s.remove(QRegularExpression("[\u200E\u200F\u061C\u202A-\u202E\u2066-\u2069]"));
    return s.toStdString();
}

std::string Sentence(const StepGroup& g, const Reading& lesson, const Reading& mine, bool arabic)
{
    // The Arabic names the thing and gives each value after a colon, which reads right whatever
    // the thing's gender. Each value is isolated in the direction of its own first letter, so
    // that -3 keeps its sign in front and an English message its quotes and full stop where
    // they stand, inside the right-to-left sentence.
    if (arabic) {
        const auto isolated = [](const std::string& value) {
            return "\u2068" + value + "\u2069";
        };
        return "بعد " + g.arabic + "، " +
               (lesson.kind == Reading::kEnd ? std::string("برنامجك") : Object(lesson, true)) +
               ": " + isolated(Shown(mine, true)) + "، وفي الدرس: " +
               isolated(Shown(lesson, true));
    }
    if (lesson.kind == Reading::kEnd) // how each program ended, or that it did not
        return "after " + g.label + ", your copy " + Shown(mine, false) + ", the lesson " +
               Shown(lesson, false);
    return "after " + g.label + ", " + Object(lesson, false) + " shows " + Shown(mine, false) +
           ", the lesson shows " + Shown(lesson, false);
}

// A message box that opened in one program only, or with other words.
std::string BoxSentence(const StepGroup& g, const Reading& lesson, const Reading& mine, bool arabic)
{
    Reading l, m;
    l.kind = m.kind = Reading::kBox;
    l.value = lesson.box, m.value = mine.box;
    l.missing = lesson.box.empty(), m.missing = mine.box.empty();
    return Sentence(g, l, m, arabic);
}

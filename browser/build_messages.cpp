// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "build_messages.h"

#include <QRegularExpression>

bool ReadProgress(const QString& line, int* done, int* total)
{
    static const QRegularExpression ninja("^\\[(\\d+)/(\\d+)\\] ");
    static const QRegularExpression make("^\\[ *(\\d+)%\\] ");
    QRegularExpressionMatch m;
    if ((m = ninja.match(line)).hasMatch()) {
        *done = m.captured(1).toInt();
        *total = m.captured(2).toInt();
        return true;
    }
    if ((m = make.match(line)).hasMatch()) {
        *done = m.captured(1).toInt();
        *total = 100;
        return true;
    }
    return false;
}

bool BuildOutput::Add(const QString& line)
{
    // g++ and formc: FILE:LINE[:COLUMN]: KIND: TEXT
    static const QRegularExpression located(
        "^(.+?):(\\d+):(?:(\\d+):)? (fatal error|error|warning|note): (.*)$");
    // cmake: "CMake Error at FILE:LINE (COMMAND):", its text on the indented lines that follow
    static const QRegularExpression cmake(
        "^CMake (Error|Warning)(?: \\(dev\\))?(?: at (.+?):(\\d+) \\((\\w+)\\))?:? ?(.*)$");
    // the linker and others: PROGRAM: error: TEXT, or a file of its own without a line
    static const QRegularExpression plain("^([^\\s:][^:]*): (fatal error|error|warning): (.*)$");
    if (ReadProgress(line, &done_, &total_)) {
        continuing_ = false;
        return false;
    }
    QRegularExpressionMatch m;
    if ((m = located.match(line)).hasMatch()) {
        const QString kind = m.captured(4) == "fatal error" ? "error" : m.captured(4);
        messages_.append({kind, m.captured(1), m.captured(2).toInt(), m.captured(3).toInt(),
                          m.captured(5), {}});
        continuing_ = true;
        return true;
    }
    if ((m = cmake.match(line)).hasMatch()) {
        const QString kind = m.captured(1).toLower();
        // "at FILE:LINE (COMMAND):" has its text on the next line
        messages_.append({kind, m.captured(2), m.captured(3).toInt(), 0, m.captured(5).trimmed(), {}});
        continuing_ = true;
        return true;
    }
    if ((m = plain.match(line)).hasMatch()) {
        const QString kind = m.captured(2) == "fatal error" ? "error" : m.captured(2);
        messages_.append({kind, {}, 0, 0, m.captured(1) + ": " + m.captured(3), {}});
        continuing_ = true;
        return true;
    }
    // The code quoted under a message, its caret and fix-it lines, and cmake's text, are indented.
    if (continuing_ && !messages_.isEmpty() && (line.startsWith(' ') || line.startsWith('\t'))) {
        BuildMessage& last = messages_.last();
        if (last.text.isEmpty())
            last.text = line.trimmed();
        else
            last.more << line;
        return true;
    }
    continuing_ = false;
    return false;
}

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// What a build prints, read line by line: the compiler's, formc's and cmake's messages (each with
// the lines that continue it), the progress ninja or make shows, and everything else as details.
#include <QString>
#include <QStringList>

// The progress a line shows, ninja's [3/7] or make's [ 42%] (42 of 100); false when it shows none.
bool ReadProgress(const QString& line, int* done, int* total);

struct BuildMessage {
    QString kind; // "error", "warning" or "note"
    QString file; // as printed; empty when the message names none
    int line = 0, column = 0;
    QString text;
    QStringList more; // the lines that continue it: the code quoted, the caret, cmake's text
};

class BuildOutput {
  public:
    // Reads one line; true when it began a message or continued the last one.
    bool Add(const QString& line);
    const QList<BuildMessage>& Messages() const { return messages_; }
    // The last progress read, as done of total steps ([3/7] or [ 42%] as 42 of 100); 0 of 0 when
    // none has been read.
    int Done() const { return done_; }
    int Total() const { return total_; }

  private:
    QList<BuildMessage> messages_;
    bool continuing_ = false; // whether a following indented line belongs to the last message
    int done_ = 0, total_ = 0;
};

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "ui/private/one_line.h"

#include <algorithm>

QValidator::State OneLine::validate(QString& input, int& pos) const
{
    if (!writing_ && (input.contains('\n') || input.contains('\r')) &&
        !(ownText_ && ownText_(input))) {
        // What the change put in: the text between what it kept of the old one at each end.
        const qsizetype most = std::min(input.size(), held_.size());
        qsizetype head = 0, tail = 0;
        while (head < most && input[head] == held_[head])
            ++head;
        while (tail < most - head &&
               input[input.size() - 1 - tail] == held_[held_.size() - 1 - tail])
            ++tail;
        const QString added = input.mid(head, input.size() - head - tail);
        qsizetype cut = added.indexOf('\n');
        const qsizetype cr = added.indexOf('\r');
        if (cut < 0 || (cr >= 0 && cr < cut))
            cut = cr;
        if (cut >= 0) {
            input = input.left(head) + added.left(cut) + input.right(tail);
            pos = int(head + cut);
        }
    }
    held_ = input;
    return Acceptable;
}

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// What keeps a line break out of a one-line edit field (an edit box's, a combo box's).
#include "ui/private/inside.h"

#include <QValidator>
#include <functional>

// A one-line field takes no line break from the user: of a text pasted, dropped or typed in, it
// keeps what comes before the first line break, as a single-line field of the platform does
// ("2.5" of "2.5⏎"; "12" of "12⏎34", never the other number "1234"). A text the program writes
// is held as it is: while Write sets it, or when `ownText` says the whole text is the program's
// (a combo box's item, chosen from its list).
class OneLine : public QValidator {
  public:
    explicit OneLine(QObject* parent, std::function<bool(const QString&)> ownText = {})
        : QValidator(parent), ownText_(std::move(ownText))
    {
    }
    // The program's own write (`set` puts its text into the field) passes unchanged.
    template <class Set> void Write(Set&& set)
    {
        writing_ = true;
        set();
        writing_ = false;
    }

    State validate(QString& input, int& pos) const override;

  private:
    bool writing_ = false;
    std::function<bool(const QString&)> ownText_;
    mutable QString held_;
};

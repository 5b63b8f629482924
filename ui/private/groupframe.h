// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// The box of group boxes and radio groups: its frame runs through the middle of the caption's
// line, the caption standing over it at the reading start, so that a child at the top of the
// box's client (8,16) stands clear of the frame.
#include "ui/private/inside.h"

#include <QGroupBox>

class GroupFrame : public QGroupBox {
  protected:
    void paintEvent(QPaintEvent* e) override;
};

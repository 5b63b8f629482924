// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
#include <QIcon>

#include "shell/run.h"

// The two program icons, 32 by 32 pixels in the 16 colours of the classic palette.
QIcon MakeProgramIcon(ProgramIcon which);

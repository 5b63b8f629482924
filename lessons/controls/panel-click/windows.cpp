// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "shell/program.h"
#include "unit1.h"

// The program's windows in their creation order; the first is the main window.
void CreateLessonWindows()
{
    Application->CreateForm(Form1);
}

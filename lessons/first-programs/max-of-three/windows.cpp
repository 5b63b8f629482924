// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "main.h"
#include "shell/program.h"

// The program's windows in their creation order; the first is the main window.
void CreateLessonWindows()
{
    Application->CreateForm(Frm_Main);
}

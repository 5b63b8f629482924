// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "Exit.h"
#include "Pass.h"
#include "Welcome.h"
#include "shell/program.h"

// The program's windows in their creation order; the first is the main window.
void CreateLessonWindows()
{
    Application->CreateForm(frm_pass);
    Application->CreateForm(frm_welcome);
    Application->CreateForm(frm_error);
}

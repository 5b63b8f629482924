// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "reader.h"
#include "shell/program.h"

void CreateLessonWindows()
{
    Application->CreateForm(Frm_Reader);
}

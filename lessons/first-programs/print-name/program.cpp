// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "shell/run.h"

int main(int argc, char** argv)
{
    return RunProgram(argc, argv, ProgramIcon::Numbers);
}

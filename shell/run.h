// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// What a lesson program's main needs, and nothing more: the program runs with its lesson's
// windows and this icon on the desktop.

enum class ProgramIcon { Numbers, Window };

// Each lesson defines it: creates the program's windows in their order, the first the main one.
void CreateLessonWindows();

// The whole program: the shell, the windows that createWindows makes, the event loop; returns
// the exit code.
int RunLessonProgram(int argc, char** argv, ProgramIcon icon, void (*createWindows)());

inline int RunProgram(int argc, char** argv, ProgramIcon icon)
{
    return RunLessonProgram(argc, argv, icon, CreateLessonWindows);
}

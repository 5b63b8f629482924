// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// What every in-process benchmark shares: the lesson's real windows started as the program starts
// them, on the offscreen platform (or the display, when one is set), and the process's memory.
#include <QApplication>
#include <cstdlib>
#include <fstream>
#include <string>

#include "shell/program.h"
#include "ui/core/forms.h"

namespace bench {

inline void Prepare()
{
    if (!std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
}

struct Platform {
    Platform() { Prepare(); }
};

// The lesson's windows, the main one shown and painted.
class Lesson : Platform {
  public:
    Lesson(int& argc, char** argv) : program_(argc, argv, ProgramIcon::Window)
    {
        CreateLessonWindows();
        Application->MainForm()->Show();
        QApplication::processEvents();
    }
    ~Lesson() { Application->DestroyForms(); }

  private:
    Program program_;
};

// The resident memory of this process, in KiB.
inline long ResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

} // namespace bench

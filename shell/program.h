// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// The start-up every lesson program shares: the run-time library, the application object and its
// title, the error box, then the lesson's windows in their order and the event loop.
#include <optional>
#include <ostream>
#include <string>

#include "shell/run.h"
#include "ui/core/forms.h"

// Everything before the first window: call before any QApplication exists.
void PrepareToolkit();
// Everything after the toolkit is up: the floating-point environment, regional settings, fonts,
// style, the application object and its title, the icon and the error box.
void StartShell(const std::string& programPath, ProgramIcon icon);
// The application title from the program file's name: the folder removed, cut before the first
// ".", every character after the first in lower case.
Text ApplicationTitle(const std::string& programPath);

// --help and --version, answered on OUT before the toolkit starts, so that neither needs a
// display; the exit code when ARGV is one of them, nothing for any other command line.
std::optional<int> AnswerInformationOption(int argc, char** argv, std::ostream& out);

class Program {
  public:
    Program(int& argc, char** argv, ProgramIcon icon);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    template <class T> void CreateForm(T*& reference) { Application->CreateForm(reference); }
    // Shows the main window, runs the event loop until it closes, frees every window; exit code 0.
    int Run();

  private:
    struct Toolkit;
    Toolkit* toolkit_;
};

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "shell/program.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string_view>

#include <QApplication>

#include "runtime/convert.h"
#include "runtime/errors.h"
#include "runtime/real.h"
#include "runtime/textops.h"
#include "shell/icons.h"
#include "ui/core/dispatch.h"
#include "ui/dialogs/dialogs.h"

void PrepareToolkit()
{
    // Places and sizes are our own pixels; the shell scales them itself by the font's line height.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

Text ApplicationTitle(const std::string& programPath)
{
    std::string name = programPath.substr(programPath.find_last_of("/\\") + 1);
    name = name.substr(0, name.find('.'));
    if (name.empty())
        return Text();
    return name.substr(0, 1) + LowerCase(name.substr(1));
}

namespace {
// The name of the program's menu entry, by which a desktop matches its windows to the entry.
std::string DesktopEntryName(const std::string& programPath)
{
    std::string name = programPath.substr(programPath.find_last_of("/\\") + 1);
    std::replace(name.begin(), name.end(), '-', '_');
    return std::string(LESSONS_ID) + "." + name;
}
} // namespace

void StartShell(const std::string& programPath, ProgramIcon icon)
{
    SetFloatingPointEnvironment();
    ReadRegionalSettings();
    UseLibraryLook();
    QApplication::setWindowIcon(MakeProgramIcon(icon));
    QApplication::setDesktopFileName(QString::fromStdString(DesktopEntryName(programPath)));
    new TApplication();
    Application->SetTitle(ApplicationTitle(programPath));
    SetErrorReporter([](const Text& message) { ShowErrorBox(ErrorBoxText(message)); });
}

struct Program::Toolkit {
    Toolkit(int& argc, char** argv) : app((PrepareToolkit(), argc), argv) {}
    QApplication app;
};

Program::Program(int& argc, char** argv, ProgramIcon icon) : toolkit_(new Toolkit(argc, argv))
{
    StartShell(argc > 0 ? argv[0] : "", icon);
}

Program::~Program()
{
    delete Application;
    delete toolkit_;
}

int Program::Run()
{
    const int code = Application->Run();
    delete Application; // destroys every window before the toolkit goes
    return code;
}

std::optional<int> AnswerInformationOption(int argc, char** argv, std::ostream& out)
{
    if (argc != 2)
        return std::nullopt;
    const std::string_view option = argv[1];
    const std::string path = argv[0];
    const std::string name = path.substr(path.find_last_of('/') + 1);
    if (option == "--version") {
        out << name << " (lesson suite) " << LESSONS_VERSION << "\n"
            << "Copyright the lesson suite's authors. MIT licence.\n";
        return 0;
    }
    if (option == "--help") {
        out << "Usage: " << name << " [--help | --version]\n"
            << "Opens the window of one lesson of the lesson suite; closing it ends the program.\n"
            << "The programs and their lessons: man lesson-suite\n";
        return 0;
    }
    return std::nullopt;
}

int RunLessonProgram(int argc, char** argv, ProgramIcon icon, void (*createWindows)())
{
    // Written through stdio: the standard streams' start-up would cost every program's start
    // for the two options that answer without a window.
    if (argc == 2) {
        std::ostringstream out;
        if (const std::optional<int> code = AnswerInformationOption(argc, argv, out)) {
            std::fputs(out.str().c_str(), stdout);
            return *code;
        }
    }
    Program program(argc, argv, icon);
    Application->MakeQuietFormsLater();
    createWindows();
    return program.Run();
}

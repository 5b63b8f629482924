// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// The main of every lesson test: the toolkit on the offscreen platform, the shell set up as the
// program itself would be, then the tests.
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

#include "shell/program.h"
#include "shell/testing/driver.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    PrepareToolkit();
    QApplication app(argc, argv);
    // The test of add-numbers is add-numbers_test: its boxes carry the program's own title.
    std::string program = argc > 0 ? argv[0] : "lesson";
    if (program.size() > 5 && program.ends_with("_test"))
        program.resize(program.size() - 5);
    StartShell(program, ProgramIcon::Window);
    SetDriverFailure([](const std::string& reason) { ADD_FAILURE() << reason; });
    const int result = RUN_ALL_TESTS();
    delete Application;
    return result;
}

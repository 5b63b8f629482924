// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// The main() of login-demo-set-login.

#include "shell/login/set_login.h"

int main(int argc, char** argv)
{
    return SetLoginMain(argc, argv);
}

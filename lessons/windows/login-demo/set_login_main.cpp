// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "set_login.h"

int main(int argc, char** argv)
{
    return SetLoginMain(argc, argv);
}

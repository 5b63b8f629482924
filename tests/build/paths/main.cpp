// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include <cstdio>

int main()
{
    std::puts(__FILE__);
}

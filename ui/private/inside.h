// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// The gate of ui/private/: its headers show Qt types, and only the window library and the tests
// that look inside it (CMake's ui_internal) may read them. It admits no one else.
#ifndef UI_LIBRARY_INSIDE
#error "ui/private/ belongs to the window library: lesson code includes only ui/'s public headers"
#endif

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// Compiled only by the literal tests: with LITERAL_OUTSIDE_CODE_PAGE this must not build.
#include "runtime/cp1256.h"

Text LiteralCheck()
{
#ifdef LITERAL_OUTSIDE_CODE_PAGE
    return "straße"_t;
#else
    return "شارع"_t;
#endif
}

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "runtime/convert.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(DecimalSeparator, TakenFromTheLocalesRadixWhenTheCodePageHasIt)
{
    struct Case {
        const char* radix;
        char separator;
    };
    const Case cases[] = {
        {".", '.'},
        {",", ','},
        {"\xD9\xAB", '.'},    // U+066B, the Arabic decimal separator, is not in Windows-1256
        {"\xC2\xB7", '\xB7'}, // middle dot is
        {"", '.'},
        {"..", '.'},
        {"\xFF", '.'}, // not UTF-8
        {nullptr, '.'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radix ? c.radix : "null");
        EXPECT_EQ(SeparatorFromRadix(c.radix), c.separator);
    }
}

TEST(DecimalSeparator, ReadFromTheEnvironment)
{
    SetDecimalSeparator(',');
    setenv("LC_ALL", "C", 1);
    ReadRegionalSettings();
    EXPECT_EQ(DecimalSeparator(), '.');

    SetDecimalSeparator(',');
    setenv("LC_ALL", "no_SUCH.locale", 1);
    ReadRegionalSettings();
    EXPECT_EQ(DecimalSeparator(), '.');
    unsetenv("LC_ALL");
}

} // namespace

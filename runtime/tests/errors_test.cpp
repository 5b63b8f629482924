// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "runtime/errors.h"

#include <gtest/gtest.h>

namespace {

// Checks the wording of errors: the sentence ErrorBoxText makes of a message, and the fixed texts
// and base classes of the standard errors. ErrorBoxText looks at the last character alone and
// compares its code as an unsigned value; as a signed char, an Arabic letter would be negative and
// get no full stop.
TEST(ErrorBoxText, FullStopOnlyAfterCharactersAboveTheFullStop)
{
    struct Case {
        Text message, shown;
    };
    const Case cases[] = {
        {"' ' is not a valid integer value", "' ' is not a valid integer value."},
        {"Division by zero", "Division by zero."},
        {"Error 12", "Error 12."},
        {"ends/", "ends/."},               // "/" is 47
        {"done.", "done."},                // no second full stop
        {"trailing ", "trailing "},        // below "."
        {"(bracket)", "(bracket)"},        // ")" is 41
        {"really!", "really!"},            // "!" is 33
        {"dash-", "dash-"},                // "-" is 45
        {"\xCE\xD8\xC3", "\xCE\xD8\xC3."}, // Arabic letters are above 127
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(ErrorBoxText(c.message), c.shown);
    }
}

TEST(Errors, StandardTextsAndKinds)
{
    EXPECT_STREQ(EDivByZero().what(), "Division by zero");
    EXPECT_STREQ(EIntOverflow().what(), "Integer overflow");
    EXPECT_STREQ(EInvalidOp().what(), "Invalid floating point operation");
    EXPECT_STREQ(EZeroDivide().what(), "Floating point division by zero");
    EXPECT_STREQ(EOverflow().what(), "Floating point overflow");
    // Passes only because EZeroDivide derives from EMathError, so a handler for the base class
    // catches it too.
    EXPECT_THROW(throw EZeroDivide(), EMathError);
    EXPECT_THROW(throw EConvertError("x"), Exception);
    // Message holds the text as given; the closing full stop is added by ErrorBoxText, not stored
    // in the error.
    EXPECT_EQ(EConvertError("'a' bad").Message, "'a' bad");
}

} // namespace

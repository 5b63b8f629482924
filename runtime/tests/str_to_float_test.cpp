// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "runtime/convert.h"

#include "runtime/errors.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace {

// Checks which texts StrToFloat accepts, the value it reads from them and the message it gives for
// the rest, then how StrToDouble rounds that value to a 64-bit real. A text that can't be read
// raises EConvertError, while a number too large only for the 64-bit real raises EOverflow. The
// decimal separator is global, so the fixture puts the full stop back after each test.
class StrToFloatTest : public testing::Test {
  protected:
    void TearDown() override { SetDecimalSeparator('.'); }
};

TEST_F(StrToFloatTest, AcceptedTexts)
{
    struct Case {
        Text text;
        Extended value;
    };
    // Blanks are allowed at both ends. A lone separator counts as 0, and an exponent mark without
    // digits as exponent 0, so "1E-" is 1.
    const Case cases[] = {
        {"3", 3},
        {" 9", 9},
        {"9 ", 9},
        {"  -1.5  ", -1.5L},
        {"+2", 2},
        {"5.", 5},
        {".5", 0.5L},
        {"+.5", 0.5L},
        {".", 0},
        {".E5", 0},
        {"1E", 1},
        {"1e+", 1},
        {"1E-", 1},
        {"1e3", 1000},
        {"1E+3", 1000},
        {"2.5E-3", 2.5E-3L},
        {"00012", 12},
        {"0.1", 0.1L},
        {"9.9", 9.9L},
        {"1E4932", 1E4932L},
        {"1E-5000", 0}, // too small for the range: zero, not an error
        {"123456789012345678901234567890", 123456789012345678901234567890.0L},
        // Correct rounding at the 64-bit mantissa: exactly halfway ties to even, a hair above
        // rounds up.
        {"1.0000000000000000000542101086242752217003726400434970855712890625", 1},
        {"1.00000000000000000005421010862427522170037264004349708557128906251", 1 + LDBL_EPSILON},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToFloat(c.text), c.value);
    }
    // Negative zero equals 0, so the table couldn't show that the minus is kept.
    EXPECT_TRUE(std::signbit(StrToFloat("-.")));
}

TEST_F(StrToFloatTest, RejectedTextsAreReportedWhole)
{
    // Tabs don't count as blanks, and a number above the extended range is a conversion error,
    // unlike one too small. The last text is split in two because a 5 directly after \xAB would be
    // read as part of the hex escape.
    const Text cases[] = {
        "",
        " ",
        "-",
        "+",
        "- 1",
        "1 2",
        "1..2",
        "1.2.3",
        "1,000",
        "1,5",
        "E5",
        "e",
        "1E5.5",
        "1E 5",
        "1 E5",
        "--1",
        "+-1",
        "inf",
        "INF",
        "nan",
        "0x10",
        "$10",
        "1E4933",
        "-1E4933",
        "1e99999999999999999999",
        "\t1",
        "1\t",
        "1f",
        "\xD9\xAB"
        "5",
    };
    for (const Text& text : cases) {
        SCOPED_TRACE(text);
        try {
            StrToFloat(text);
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& e) {
            // The message quotes the text as passed, with its blanks.
            EXPECT_EQ(e.Message, "'" + text + "' is not a valid floating point value");
        }
    }
}

TEST_F(StrToFloatTest, CommaSeparatorReplacesTheFullStop)
{
    SetDecimalSeparator(',');
    EXPECT_EQ(StrToFloat("1,5"), 1.5L);
    EXPECT_EQ(StrToFloat("-,25E1"), -2.5L);
    // The comma replaces the full stop and isn't accepted beside it.
    EXPECT_THROW(StrToFloat("9.9"), EConvertError);
    EXPECT_THROW(StrToFloat("0."), EConvertError);
}

TEST_F(StrToFloatTest, StoredIntoADoubleRoundsToNearestOrOverflows)
{
    EXPECT_EQ(StrToDouble("0.1"), 0.1);
    // This text lies slightly above DBL_MAX but less than half a step away, so it rounds down to
    // it. The next one is past the halfway point and overflows.
    EXPECT_EQ(StrToDouble("1.7976931348623158E308"), DBL_MAX);
    EXPECT_THROW(StrToDouble("1.7976931348623159E308"), EOverflow);
    EXPECT_THROW(StrToDouble("-1E309"), EOverflow);
    EXPECT_EQ(StrToDouble("1E-400"), 0.0);
    // Read at extended precision first, then stored: 1 + 2^-53 + 2^-70 becomes the tie
    // 1 + 2^-53, which goes to the even 1.
    EXPECT_EQ(
        StrToDouble("1.0000000000000001110231494954629083427022351315827108919620513916015625"),
        1.0);
}

} // namespace

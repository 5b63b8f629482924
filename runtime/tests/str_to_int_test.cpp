// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "runtime/convert.h"

#include "runtime/errors.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Checks the conversion between integers and text. IntToStr writes plain decimal for 32-bit and
// 64-bit values; StrToInt reads decimal, or hexadecimal after $, x or 0x, and raises EConvertError
// with the whole text when it can't. The limits kMax and kMin serve as the edge cases in both
// directions.
constexpr Integer kMax = std::numeric_limits<Integer>::max();
constexpr Integer kMin = std::numeric_limits<Integer>::min();

TEST(IntToStr, DecimalWithMinusOnly)
{
    EXPECT_EQ(IntToStr(8), "8");
    EXPECT_EQ(IntToStr(-5), "-5");
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(kMax), "2147483647");
    // kMin can't be negated within 32 bits, so its digits can't come from simply flipping the sign
    // first.
    EXPECT_EQ(IntToStr(kMin), "-2147483648");
    EXPECT_EQ(IntToStr(Int64{9000000000}), "9000000000");
    EXPECT_EQ(IntToStr(std::numeric_limits<Int64>::min()), "-9223372036854775808");
}

TEST(StrToInt, AcceptedTexts)
{
    struct Case {
        Text text;
        Integer value;
    };
    // Decimal texts must fit the signed range. Hexadecimal ones may have eight significant digits
    // and are taken as a bit pattern, so $80000000 is kMin and $FFFFFFFF is -1; a minus then turns
    // that -1 into 1.
    const Case cases[] = {
        {"3", 3},
        {"-7", -7},
        {" 12", 12},
        {"   +5", 5},
        {"0005", 5},
        {"-0", 0},
        {"2147483647", kMax},
        {"-2147483648", kMin},
        {"0000000000002147483647", kMax},
        {"$10", 16},
        {"x1F", 31},
        {"X1f", 31},
        {"0x10", 16},
        {"0X10", 16},
        {"$B", 11},
        {"$0", 0},
        {"$7FFFFFFF", kMax},
        {"$80000000", kMin},
        {"$FFFFFFFF", -1},
        {"$000000001", 1}, // nine digits, but only one significant
        {"$00000000FFFFFFFF", -1},
        // A sign applies to the 32-bit pattern, with wrap-around.
        {"-$10", -16},
        {"+$ff", 255},
        {"-0x10", -16},
        {"-$FFFFFFFF", 1},
        {"-$80000000", kMin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToInt(c.text), c.value);
    }
}

TEST(StrToInt, RejectedTextsAreReportedWhole)
{
    // Blanks may lead but not follow, unlike in StrToFloat. The decimal limit depends on the sign:
    // 2147483648 is refused, though with a minus it is kMin. The text with an inner code 0 is
    // given its length, otherwise it would end after "12" and be valid.
    const Text cases[] = {
        "",
        " ",
        "   ",
        "12 ",
        "1 2",
        "2147483648",
        "-2147483649",
        "99999999999999999999",
        "$100000000",
        "$123456789",
        "$",
        "0x",
        "x",
        "X",
        "+",
        "-",
        "+-5",
        "--5",
        "- 5",
        "\t5",
        "5a",
        "1.0",
        "2.5",
        "1e3",
        "$G",
        "$-10",
        "$ 10",
        "0x-1",
        "00x10",
        "0b1",
        Text("12\0", 3),
        "\xD9\xA5",
    };
    for (const Text& text : cases) {
        SCOPED_TRACE(text);
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& e) {
            // The text is quoted unchanged, so leading blanks and a code 0 must appear in the
            // message too.
            EXPECT_EQ(e.Message, "'" + text + "' is not a valid integer value");
        }
    }
}

TEST(StrToInt, SingleSpaceAsTheErrorBoxShowsIt)
{
    try {
        StrToInt(" ");
        FAIL() << "accepted";
    } catch (const Exception& e) {
        // The message ends in a letter, so ErrorBoxText adds the full stop; the space between the
        // quotes is the rejected input itself.
        EXPECT_EQ(ErrorBoxText(e.Message), "' ' is not a valid integer value.");
    }
}

} // namespace

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "runtime/integer.h"

#include "runtime/errors.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Checks integer arithmetic at the ends of its range, where the operations part ways. Addition,
// subtraction, multiplication and negation wrap around silently, while division and remainder
// raise an error when the divisor is 0 or the quotient doesn't fit.
constexpr Integer kMax = std::numeric_limits<Integer>::max();
constexpr Integer kMin = std::numeric_limits<Integer>::min();

TEST(Integer, ArithmeticWrapsAround)
{
    EXPECT_EQ(WrappingAdd(3, 5), 8);
    EXPECT_EQ(WrappingAdd(kMax, 1), kMin);
    EXPECT_EQ(WrappingSub(kMin, 1), kMax);
    // The product is 2^32, whose low 32 bits are all 0.
    EXPECT_EQ(WrappingMul(65536, 65536), 0);
    EXPECT_EQ(WrappingMul(2, 1073741824), kMin);       // 2 to the 31st
    // 13 factorial is 6227020800; taking away 2^32 = 4294967296 leaves 1932053504.
    EXPECT_EQ(WrappingMul(13, 479001600), 1932053504); // 13 factorial
    EXPECT_EQ(WrappingMul(-7, 3), -21);
    // The smallest Integer has no positive counterpart: 2^31 wraps back to it.
    EXPECT_EQ(WrappingNeg(kMin), kMin);
    EXPECT_EQ(WrappingNeg(5), -5);
    EXPECT_EQ(WrappingMul64(std::numeric_limits<Int64>::max(), 2), -2);
    EXPECT_EQ(WrappingMul64(3000000000, 3), 9000000000);
}

TEST(Integer, DivisionTruncatesAndTheRemainderTakesTheSignOfTheDividend)
{
    struct Case {
        Integer a, b, quotient, remainder;
    };
    // In each row a = b * quotient + remainder, for example -7 = 3 * -2 + -1.
    const Case cases[] = {
        {7, 3, 2, 1},
        {-7, 3, -2, -1},
        {7, -3, -2, 1},
        {-7, -3, 2, -1},
        {2, 3, 0, 2},
        {kMin, 1, kMin, 0},
        {kMin, 2, -1073741824, 0},
        {kMax, -1, -kMax, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " / " << c.b);
        EXPECT_EQ(IntDiv(c.a, c.b), c.quotient);
        EXPECT_EQ(IntMod(c.a, c.b), c.remainder);
    }
}

TEST(Integer, DivisionErrors)
{
    EXPECT_THROW(IntDiv(7, 0), EDivByZero);
    EXPECT_THROW(IntMod(0, 0), EDivByZero);
    // The quotient would be 2^31, one more than kMax. IntMod raises the same error, although the
    // remainder would be 0.
    EXPECT_THROW(IntDiv(kMin, -1), EIntOverflow);
    EXPECT_THROW(IntMod(kMin, -1), EIntOverflow);
}

} // namespace

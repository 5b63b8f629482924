// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "runtime/math.h"

#include "runtime/convert.h"
#include "runtime/errors.h"
#include "runtime/real.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>

namespace {

// A real result as the lessons show it: stored into a 64-bit real, then formatted.
Text Shown(Extended value)
{
    // StoreDouble can raise EOverflow, so a test that expects an error from Shown may get it from
    // the store and not from the function under test.
    return FloatToStr(StoreDouble(value));
}

TEST(MathOrdinal, CharactersWrapAtBothEnds)
{
    EXPECT_EQ(Ord('A'), 65);
    // Ord reads the character as unsigned; a signed char would give -57 here.
    EXPECT_EQ(Ord('\xC7'), 199); // Arabic alef
    EXPECT_EQ(Ord('\xFF'), 255);
    EXPECT_EQ(Chr(65), 'A');
    // Chr keeps the low 8 bits: 321 = 256 + 65 gives 'A', and -1 gives code 255.
    EXPECT_EQ(Chr(321), 'A');
    EXPECT_EQ(Chr(256), '\0');
    EXPECT_EQ(Chr(-1), '\xFF');
    EXPECT_EQ(Succ('9'), ':');
    EXPECT_EQ(Succ('\xFF'), '\0');
    EXPECT_EQ(Pred('\0'), '\xFF');
    EXPECT_EQ(Pred('5'), '4');
    // In C++ the remainder of -3 by 2 is -1, so comparing it with 1 would miss odd negative
    // numbers.
    EXPECT_TRUE(Odd(-3));
    EXPECT_TRUE(Odd(-2147483647 - 1 + 1));
    EXPECT_FALSE(Odd(0));
    // The smallest Integer is written as a difference because 2147483648 doesn't fit a 32-bit
    // literal.
    EXPECT_FALSE(Odd(-2147483647 - 1));
}

TEST(MathRounding, RoundTiesToEvenAndTruncTowardZero)
{
    // A tie goes to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. The last two rows are the
    // ends of the Int64 range, which must still be accepted.
    const struct {
        Extended x;
        Int64 round, trunc;
    } cases[] = {
        {2.5L, 2, 2},
        {3.5L, 4, 3},
        {-2.5L, -2, -2},
        {0.5L, 0, 0},
        {-0.5L, 0, 0},
        {2.6L, 3, 2},
        {2.7L, 3, 2},
        {-2.7L, -3, -2},
        {1.5L, 2, 1},
        {-1.5L, -2, -1},
        {2.4999L, 2, 2},
        {0, 0, 0},
        {-0.0L, 0, 0},
        {3e9L, 3000000000, 3000000000},
        {-9223372036854775808.0L, INT64_MIN, INT64_MIN},
        {9223372036854775807.0L, INT64_MAX, INT64_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.x));
        EXPECT_EQ(Round(c.x), c.round);
        EXPECT_EQ(Trunc(c.x), c.trunc);
    }
}

TEST(MathRounding, WholePartsBeyond64BitsAreInvalid)
{
    // A 64-bit mantissa holds 2^63 and -(2^63 + 1) exactly, so the first two values are the whole
    // numbers just outside the Int64 range.
    for (Extended x : {9223372036854775808.0L, -9223372036854775809.0L, 1e19L, -1e300L}) {
        EXPECT_THROW(Round(x), EInvalidOp);
        EXPECT_THROW(Trunc(x), EInvalidOp);
    }
    EXPECT_EQ(Shown(static_cast<Extended>(Round(1234567890123456789.0L))), "1.23456789012346E18");
}

TEST(MathParts, IntFracAbsSqr)
{
    EXPECT_EQ(Shown(Int(2.7L)), "2");
    EXPECT_EQ(Shown(Frac(2.7L)), "0.7");
    EXPECT_EQ(Shown(Int(-2.7L)), "-2");
    EXPECT_EQ(Shown(Frac(-2.7L)), "-0.7");
    // Frac can't go through Trunc, which raises EInvalidOp for a value this large. The result is 0
    // because 1e30 has no bits left for a fraction.
    EXPECT_EQ(Shown(Frac(1e30L)), "0");
    EXPECT_EQ(Shown(Abs(-2.5L)), "2.5");
    EXPECT_EQ(Shown(Sqr(2)), "4");
    EXPECT_THROW(Shown(Sqr(1e200L)), EOverflow); // fits extended, not a 64-bit real
    EXPECT_THROW(Sqr(1e3000L), EOverflow);
}

TEST(MathExp, ValuesAndRange)
{
    EXPECT_EQ(Shown(Exp(2)), "7.38905609893065");
    EXPECT_EQ(Shown(Exp(0)), "1");
    EXPECT_EQ(Shown(Exp(1)), "2.71828182845905");
    EXPECT_EQ(Shown(Exp(-1)), "0.367879441171442");
    EXPECT_EQ(Exp(0), 1);
    // Compared without rounding to 15 digits, so an error in the last bit would show.
    EXPECT_EQ(Exp(std::log(8.0L)), 8);
    EXPECT_GT(StoreDouble(Exp(-745)), 0.0); // a denormal, without an error
    EXPECT_EQ(Shown(Exp(-800)), "0");
    EXPECT_EQ(Exp(-1e4000L), 0);
    // e^710 is about 2.2E308: it fits extended precision but not a 64-bit real, so the error comes
    // from StoreDouble.
    EXPECT_THROW(Shown(Exp(710)), EOverflow);
    // The largest extended value is just under 2^16384, whose logarithm is about 11356.5, so 11357
    // is the first whole exponent too large for Exp itself.
    EXPECT_THROW(Exp(11357), EOverflow);
    EXPECT_THROW(Exp(1e4000L), EOverflow);
    // agrees with the library's own exponential to the last bits
    for (Extended x = -50; x <= 50; x += 0.37L)
        EXPECT_NEAR(static_cast<double>(Exp(x) / std::exp(x)), 1.0, 1e-17) << double(x);
}

TEST(MathLn, ValuesAndErrors)
{
    EXPECT_EQ(Shown(Ln(2)), "0.693147180559945");
    EXPECT_EQ(Ln(1), 0);
    // Zero and negative arguments raise different errors: at 0 the logarithm runs to minus
    // infinity, below 0 it has no real value.
    EXPECT_THROW(Ln(0), EZeroDivide);
    EXPECT_THROW(Ln(-0.0L), EZeroDivide);
    EXPECT_THROW(Ln(-1), EInvalidOp);
}

TEST(MathPower, CasesInTheirOrder)
{
    // A null shown marks a case that must raise EOverflow. Where cases overlap, a zero exponent
    // goes first: 0^0 is 1, not 0.
    const struct {
        Extended base, exponent;
        const char* shown;
    } cases[] = {
        {2, 3, "8"},      {2, 10, "1024"},
        {-2, 3, "-8"},    {-2, 2, "4"},
        {0, 0, "1"},      {-5, 0, "1"},
        {0, 3, "0"},      {0, 0.5L, "0"},
        {2, -1, "0.5"},   {-2, -3, "-0.125"},
        {4, 0.5L, "2"},   {1, 1e300L, "1"},
        {10, -5000, "0"}, {2, 2147483647, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(double(c.base)) + " ^ " + std::to_string(double(c.exponent)));
        if (c.shown)
            EXPECT_EQ(Shown(Power(c.base, c.exponent)), c.shown);
        else
            EXPECT_THROW(Power(c.base, c.exponent), EOverflow);
    }
    // 3^40 is below 2^64, so it fits the mantissa without rounding.
    EXPECT_EQ(Power(3, 40), 12157665459056928801.0L); // exact at 64 bits of mantissa
    // The exponent is odd, so the sign must survive however many squarings it takes.
    EXPECT_EQ(Power(-1, 2147483647), -1);
    EXPECT_EQ(Power(-1, -2147483647), -1);
}

TEST(MathPower, Errors)
{
    EXPECT_THROW(Power(-2, 0.5L), EInvalidOp);    // through the logarithm
    EXPECT_THROW(Power(-2, 3e9L), EInvalidOp);    // whole but too large for squaring
    EXPECT_THROW(Power(0, -1), EZeroDivide);      // 1 / 0^1
    EXPECT_THROW(Power(0, -0.5L), EZeroDivide);   // ln 0
    EXPECT_THROW(Power(0.5L, -20000), EOverflow); // 2^20000
    EXPECT_THROW(Power(10, 5000), EOverflow);
    EXPECT_EQ(Power(0.5L, 20000), 0); // too small: 0 without an error
    // The exponent times ln(base) is about -9.2E4933, beyond even extended precision. That product
    // must not raise EOverflow, because the power itself is merely too small.
    EXPECT_EQ(Power(1e4000L, -1e4930L), 0);
}

TEST(MathSqrt, RootsAndNegatives)
{
    EXPECT_EQ(Shown(Sqrt(2)), "1.4142135623731");
    EXPECT_EQ(Sqrt(16), 4);
    // Negative zero compares equal to 0, so only the sign bit shows that the sign was kept.
    EXPECT_TRUE(std::signbit(Sqrt(-0.0L)));
    EXPECT_THROW(Sqrt(-4), EInvalidOp);
}

TEST(MathTrigonometry, SineCosineAndTheirRange)
{
    EXPECT_EQ(Shown(Sin(2)), "0.909297426825682");
    EXPECT_EQ(Shown(Cos(2)), "-0.416146836547142");
    EXPECT_EQ(Sin(0), 0);
    EXPECT_EQ(Cos(0), 1);
    EXPECT_NE(Sin(9223372036854775807.0L), 0);
    // From 2^63 upwards in magnitude both functions give 0, the cosine included, so their squares
    // no longer add up to 1. The largest value below that limit, tested above, is still computed.
    for (Extended x : {9223372036854775808.0L, -9223372036854775808.0L, 1e300L}) {
        EXPECT_EQ(Sin(x), 0);
        EXPECT_EQ(Cos(x), 0);
    }
}

TEST(MathPi, ExtendedValue)
{
    EXPECT_EQ(FloatToStr(Pi()), "3.14159265358979");
    // FloatToStr shows just 15 digits; this compares all 64 bits of the mantissa.
    EXPECT_EQ(Pi(), 0xc.90fdaa22168c235p-2L);
}

} // namespace

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "runtime/convert.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Checks how FloatToStr writes reals: at most 15 significant digits without trailing zeros, plain
// notation from 0.0001 to below 1E15, and an exponent outside that range. Most tests hand a table
// of values and texts to ExpectAll, which compares them one by one. The decimal separator is
// global state that outlives a test, so the fixture puts the full stop back after each one; the
// other tests rely on it.
class FloatToStrTest : public testing::Test {
  protected:
    void TearDown() override { SetDecimalSeparator('.'); }
};

// The value is held at extended precision, so the way it is written matters: Extended{0.0001}
// carries the rounding error of a 64-bit real, 0.0001L a much smaller one.
struct Case {
    Extended value;
    Text text;
};

// Every case fails at the same line, so the trace adds the expected text to tell them apart.
void ExpectAll(std::initializer_list<Case> cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text);
        EXPECT_EQ(FloatToStr(c.value), c.text);
    }
}

TEST_F(FloatToStrTest, PlainValues)
{
    // Negative zero is written without its sign.
    ExpectAll({
        {0, "0"},
        {-0.0L, "0"},
        {8, "8"},
        {-8, "-8"},
        {3.5L, "3.5"},
        {9.9, "9.9"},
        {2.5L, "2.5"},
        {1024, "1024"},
        {-0.7L, "-0.7"},
        {-2.7 - Extended{-2}, "-0.7"}, // fraction part of a stored -2.7
    });
}

TEST_F(FloatToStrTest, LessonResults)
{
    // The root of 2 shows one digit fewer than its neighbours: to 15 digits it is
    // 1.41421356237310, and the final 0 is dropped.
    ExpectAll({
        {Extended{std::exp(2.0)}, "7.38905609893065"},
        {Extended{std::log(2.0)}, "0.693147180559945"},
        {Extended{std::sqrt(2.0)}, "1.4142135623731"},
        {Extended{std::sin(2.0)}, "0.909297426825682"},
        {Extended{std::cos(2.0)}, "-0.416146836547142"},
        {Extended{std::cbrt(2.0)}, "1.25992104989487"},
        {std::numbers::pi_v<long double>, "3.14159265358979"},
        {22.0L / 7.0L, "3.14285714285714"},
        {Extended{1234567890123456789.0}, "1.23456789012346E18"},
        {Extended{10.0 / 3.0}, "3.33333333333333"},
    });
}

// Values read back from a display, computed at extended precision and stored as 64-bit reals.
TEST_F(FloatToStrTest, TextReadBackAndComputedAgain)
{
    const Double third = StrToDouble("0.333333333333333");
    EXPECT_EQ(FloatToStr(third), "0.333333333333333");
    // The stored value has only fifteen 3s, so three times it gives fifteen 9s and not 1.
    EXPECT_EQ(FloatToStr(Double(Extended{third} * 3)), "0.999999999999999");
    EXPECT_EQ(FloatToStr(StrToDouble("123456789012345678") * -1), "-1.23456789012346E17");
    // Each quotient is about 1/3, so the sum is 3 up to errors in the last bits, which rounding to
    // 15 digits hides.
    double sum = 0; // nine terms of 3^i / 3^(i+1)
    for (int i = 1; i <= 17; i += 2)
        sum += std::pow(3.0, i) / std::pow(3.0, i + 1);
    EXPECT_EQ(FloatToStr(sum), "3");
}

TEST_F(FloatToStrTest, RoundsAtTheFifteenthDigit)
{
    ExpectAll({
        {Extended{0.1 + 0.2}, "0.3"},
        {Extended{1.0 / 3.0}, "0.333333333333333"},
        {Extended{2.0 / 3.0}, "0.666666666666667"},
        {1.0L / 3.0L, "0.333333333333333"},
        {2.0L / 3.0L, "0.666666666666667"},
        {123456789012345.5L, "123456789012346"},
        {123456789012345.4L, "123456789012345"},
        {999999999999999.5L, "1E15"}, // the carry moves it past the fixed range
        {0.99999999999999951L, "1"},
        // An exact 5 after the 15th digit rounds up, not to even.
        {1000000000000005.0L, "1.00000000000001E15"},
        {1000000000000025.0L, "1.00000000000003E15"},
        {std::nextafter(1000000000000005.0L, 0.0L), "1E15"},
    });
}

// Near 0.1000000000000005 the digits after the 16th are a run of 9s. Rounding a short print
// first would turn ...4999 into ...5000 and then round up a second time.
TEST_F(FloatToStrTest, NoDoubleRoundingJustBelowAHalf)
{
    const Extended nearHalf = 0.1000000000000005L;
    // No binary real equals 0.1000000000000005, so nearHalf itself may lie on either side of the
    // half. Its two neighbours are certain to lie below and above it.
    EXPECT_EQ(FloatToStr(std::nextafter(nearHalf, 0.0L)), "0.1");
    EXPECT_EQ(FloatToStr(std::nextafter(nearHalf, 1.0L)), "0.100000000000001");
}

TEST_F(FloatToStrTest, FixedNotationFromTenThousandthsToBelowTenTo15)
{
    // The notation is chosen from the rounded digits, not the raw value: 0.00009999999999999996
    // lies below the limit of 0.0001 but rounds up to it, so it is written without an exponent.
    ExpectAll({
        {100000000000000.0L, "100000000000000"},
        {999999999999999.0L, "999999999999999"},
        {1E15L, "1E15"},
        {-1E15L, "-1E15"},
        {1.5E15L, "1.5E15"},
        {-123456789012345678.0L, "-1.23456789012346E17"},
        {Extended{0.0001}, "0.0001"},
        {0.0001L, "0.0001"},
        {0.00012345L, "0.00012345"},
        {Extended{0.00001}, "1E-5"},
        {0.000015L, "1.5E-5"},
        {0.00009999999999999996L, "0.0001"}, // rounds up into the fixed range
        {1E100L, "1E100"},
        {1E-100L, "1E-100"},
    });
}

TEST_F(FloatToStrTest, RangeExtremes)
{
    // The smallest denormals have a single significant bit, yet 15 digits of their exact decimal
    // value are expected. A shortest-form print would give 5E-324 for the 64-bit one.
    ExpectAll({
        {DBL_MAX, "1.79769313486232E308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        {LDBL_MAX, "1.18973149535723E4932"},
        {std::numeric_limits<long double>::denorm_min(), "3.64519953188247E-4951"},
        {-std::numeric_limits<long double>::denorm_min(), "-3.64519953188247E-4951"},
    });
}

TEST_F(FloatToStrTest, InfinityAndNan)
{
    // Infinity and NaN are written as words and raise no error here, but StrToFloat doesn't read
    // these words back.
    const Extended inf = std::numeric_limits<Extended>::infinity();
    EXPECT_EQ(FloatToStr(inf), "INF");
    EXPECT_EQ(FloatToStr(-inf), "-INF");
    EXPECT_EQ(FloatToStr(std::numeric_limits<Extended>::quiet_NaN()), "NAN");
}

TEST_F(FloatToStrTest, WritesTheCurrentSeparator)
{
    SetDecimalSeparator(',');
    ExpectAll({
        {3.5L, "3,5"},
        {0.000015L, "1,5E-5"},
        {-1.25E20L, "-1,25E20"},
        {42, "42"},
    });
}

TEST_F(FloatToStrTest, ReadsBackWhatItWrites)
{
    for (const char sep : {'.', ','}) {
        SetDecimalSeparator(sep);
        for (const Extended v : {0.1L, -2.5E-7L, 123456.789L, 6.02214076E23L}) {
            SCOPED_TRACE(testing::Message() << sep << " " << FloatToStr(v));
            // Texts are compared, not values: 15 digits don't pin down a 64-bit mantissa, so the
            // number read back may differ from v in its last bits and still print the same.
            EXPECT_EQ(FloatToStr(StrToFloat(FloatToStr(v))), FloatToStr(v));
        }
    }
}

} // namespace

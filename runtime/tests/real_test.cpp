// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "runtime/real.h"

#include "runtime/errors.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <limits>

namespace {

constexpr Extended kInf = std::numeric_limits<Extended>::infinity();
constexpr Extended kNan = std::numeric_limits<Extended>::quiet_NaN();

TEST(Real, OrdinaryResults)
{
    EXPECT_EQ(RealAdd(0.5L, 0.25L), 0.75L);
    EXPECT_EQ(RealSub(1, 3), -2);
    EXPECT_EQ(RealMul(-2, 4), -8);
    EXPECT_EQ(RealDiv(1, 4), 0.25L);
    EXPECT_EQ(RealDiv(-8, 2), -4);
    EXPECT_EQ(RealMul(LDBL_MIN, LDBL_MIN), 0); // underflow is no error
}

TEST(Real, DivisionErrors)
{
    EXPECT_THROW(RealDiv(7, 0), EZeroDivide);
    EXPECT_THROW(RealDiv(-7, -0.0L), EZeroDivide);
    EXPECT_THROW(RealDiv(kInf, 0), EZeroDivide);
    EXPECT_THROW(RealDiv(0, 0), EInvalidOp);
    EXPECT_THROW(RealDiv(kNan, 0), EInvalidOp);
    EXPECT_THROW(RealDiv(kInf, kInf), EInvalidOp);
    EXPECT_THROW(RealDiv(LDBL_MAX, LDBL_MIN), EOverflow);
}

TEST(Real, InvalidAndOverflowingResults)
{
    EXPECT_THROW(RealAdd(LDBL_MAX, LDBL_MAX), EOverflow);
    EXPECT_THROW(RealSub(-LDBL_MAX, LDBL_MAX), EOverflow);
    EXPECT_THROW(RealMul(1E3000L, 1E3000L), EOverflow);
    EXPECT_THROW(RealSub(kInf, kInf), EInvalidOp);
    EXPECT_THROW(RealMul(0, kInf), EInvalidOp);
    EXPECT_THROW(RealAdd(kNan, 1), EInvalidOp);
    EXPECT_EQ(RealAdd(kInf, 1), kInf); // already infinite: nothing overflowed here
}

TEST(Real, StoreDoubleRoundsOrOverflows)
{
    EXPECT_EQ(StoreDouble(0.1L), 0.1);
    EXPECT_EQ(StoreDouble(1 + LDBL_EPSILON), 1.0);
    EXPECT_EQ(StoreDouble(DBL_MAX), DBL_MAX);
    EXPECT_EQ(StoreDouble(1E-400L), 0.0);
    EXPECT_THROW(StoreDouble(1E309L), EOverflow);
    EXPECT_THROW(StoreDouble(-1E200L * 1E200L), EOverflow);
    EXPECT_EQ(StoreDouble(kInf), std::numeric_limits<double>::infinity());
}

TEST(Real, EnvironmentKeepsExtendedPrecisionAndNoTraps)
{
    SetFloatingPointEnvironment();
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    // the processor's own division, unchecked
    volatile long double one = 1, three = 3, zero = 0;
    EXPECT_NE(one / three, static_cast<long double>(1.0 / 3.0)); // 64-bit mantissa, not 53
    EXPECT_TRUE(std::isinf(one / zero));                         // masked: no signal
}

} // namespace

namespace {

// The operators of Extended and Double are the checked operations: they raise where those raise,
// and mixed with plain numbers they still compute as reals.
TEST(RealOperators, RaiseAtTheOperation)
{
    const Extended one = 1, zero = 0, big = LDBL_MAX;
    EXPECT_THROW(one / zero, EZeroDivide);
    EXPECT_THROW(zero / 0, EInvalidOp);
    EXPECT_THROW(1 / zero, EZeroDivide);
    EXPECT_THROW(big * 2, EOverflow);
    EXPECT_THROW(big + big, EOverflow);
    EXPECT_THROW(-big - big, EOverflow);
    EXPECT_THROW(Extended(kInf) - kInf, EInvalidOp);
    Extended sum = big;
    EXPECT_THROW(sum += big, EOverflow);
    EXPECT_EQ(sum, big); // the failed operation stored nothing
    EXPECT_EQ(Extended(22) / 7, 22.0L / 7.0L);
    static_assert(std::is_same_v<decltype(one + 1), Extended>);
    static_assert(std::is_same_v<decltype(Double(1) * Double(2)), Extended>);
    static_assert(std::is_same_v<decltype(1 + 1), int>); // plain numbers keep their own arithmetic
}

TEST(RealOperators, DoubleStoresAsStoreDoubleDoes)
{
    EXPECT_EQ(Double(0.1L), 0.1);
    EXPECT_EQ(Double(1E-400L), 0.0);
    EXPECT_THROW(Double(1E309L), EOverflow);
    EXPECT_THROW(Double(Extended(1E200L) * 1E200L), EOverflow);
    EXPECT_EQ(Double(kInf), std::numeric_limits<double>::infinity());
    // Two stored values meet at extended precision: their sum is no 64-bit overflow.
    const Double max = DBL_MAX;
    EXPECT_EQ(max + max, 2 * static_cast<long double>(DBL_MAX));
    EXPECT_THROW(Double(max + max), EOverflow);
}

} // namespace

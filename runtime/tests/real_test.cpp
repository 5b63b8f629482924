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

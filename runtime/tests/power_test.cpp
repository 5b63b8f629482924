/*
 * Checks that Power is exact for small whole exponents, raises an error where no real or finite
 * result exists, and gives 0 on underflow.
 */
#include "runtime/power.h"

#include "runtime/errors.h"

#include <gtest/gtest.h>

namespace {

TEST(Power, WholeExponentsOfSmallBasesAreExact) {
    EXPECT_EQ(Power(3, 0), 1);
    EXPECT_EQ(Power(3, 17), 129140163.0L);
    EXPECT_EQ(Power(3, 18), 387420489.0L);
    EXPECT_EQ(Power(-2, 3), -8);
    EXPECT_EQ(Power(2, -2), 0.25L);
    EXPECT_EQ(Power(4, 0.5L), 2);
}

TEST(Power, NoRealResultIsAnError) {
    // 1.0L / 3 isn't a whole exponent, so the real cube root -2 isn't found.
    EXPECT_THROW(Power(-8, 1.0L / 3), EInvalidOp);
    EXPECT_THROW(Power(0, -1), EZeroDivide);
    EXPECT_THROW(Power(10, 5000), EOverflow);
    EXPECT_EQ(Power(10, -5000), 0); // underflow is no error
}

} // namespace

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "runtime/math.h"

#include "runtime/errors.h"
#include "runtime/real.h"

#include <cmath>

namespace {

constexpr long double kTwoTo63 = 9223372036854775808.0L;
constexpr long double kLog2E = 1.44269504088896340735992468100189214L;
constexpr long double kPi = 3.14159265358979323846264338327950288L;

// Beyond these the exponential leaves the extended range: above, it overflows; below, even the
// smallest denormal is too large, so the result is 0.
constexpr long double kExpOverflowsAbove = 11400.0L;
constexpr long double kExpVanishesBelow = -11500.0L;

// Ties go to the even neighbour whatever the processor's rounding mode.
long double RoundHalfEven(long double x)
{
    const long double below = std::floor(x);
    const long double rest = x - below; // exact: the fraction bits of x
    if (rest > 0.5L)
        return below + 1;
    if (rest < 0.5L)
        return below;
    return std::fmod(below, 2.0L) == 0 ? below : below + 1;
}

Int64 ToInt64(long double whole)
{
    if (!(whole >= -kTwoTo63 && whole < kTwoTo63))
        throw EInvalidOp();
    return static_cast<Int64>(whole);
}

// 2^f - 1 for |f| <= 1, as the processor's own instruction forms it.
long double TwoToMinusOne(long double f)
{
#if defined(__x86_64__) || defined(__i386__)
    long double result;
    asm("f2xm1" : "=t"(result) : "0"(f));
    return result;
#else
    return std::expm1(f / kLog2E);
#endif
}

// |base| to the power n > 0 by repeated squaring; the last square is never taken, so an
// overflow means the result itself is beyond the extended range.
long double PowerBySquaring(long double base, Int64 n)
{
    long double result = 1;
    for (;;) {
        if (n & 1)
            result = RealMul(result, base);
        n >>= 1;
        if (n == 0)
            return result;
        base = RealMul(base, base);
    }
}

long double WholePower(long double base, long double exponent)
{
    if (exponent > 0)
        return PowerBySquaring(base, static_cast<Int64>(exponent));
    long double magnitude;
    try {
        magnitude = PowerBySquaring(base, static_cast<Int64>(-exponent));
    } catch (const EOverflow&) {
        return 0; // 1 divided by a value beyond the range is too small for any real
    }
    if (magnitude == 0 && base != 0)
        throw EOverflow(); // the true result is 1 divided by a vanished value
    return RealDiv(1, magnitude);
}

} // namespace

Integer Ord(char c)
{
    return static_cast<unsigned char>(c);
}
char Chr(Integer code)
{
    return static_cast<char>(static_cast<unsigned char>(code & 0xFF));
}
char Succ(char c)
{
    return Chr(Ord(c) + 1);
}
char Pred(char c)
{
    return Chr(Ord(c) - 1);
}
bool Odd(Integer value)
{
    return (value & 1) != 0;
}

Int64 Round(Extended x)
{
    return ToInt64(RoundHalfEven(x));
}
Int64 Trunc(Extended x)
{
    return ToInt64(std::trunc(static_cast<long double>(x)));
}

Extended Int(Extended x)
{
    return std::trunc(static_cast<long double>(x));
}
Extended Frac(Extended value)
{
    const long double x = value;
    return x - std::trunc(x);
}
Extended Abs(Extended x)
{
    return std::fabs(static_cast<long double>(x));
}
Extended Sqr(Extended x)
{
    return RealMul(x, x);
}

Extended Exp(Extended value)
{
    const long double x = value;
    if (x > kExpOverflowsAbove)
        throw EOverflow();
    if (x < kExpVanishesBelow)
        return 0;
    const long double t = x * kLog2E;
    const long double n = RoundHalfEven(t);
    const long double f = t - n; // |f| <= 0.5
    const long double result = std::scalbn(TwoToMinusOne(f) + 1, static_cast<int>(n));
    if (std::isinf(result))
        throw EOverflow();
    return result;
}

Extended Ln(Extended value)
{
    const long double x = value;
    if (x == 0)
        throw EZeroDivide();
    if (x < 0)
        throw EInvalidOp();
    return std::log(x);
}

Extended Power(Extended baseValue, Extended exponentValue)
{
    const long double base = baseValue, exponent = exponentValue;
    if (exponent == 0)
        return 1;
    if (base == 0 && exponent > 0)
        return 0;
    if (exponent == std::trunc(exponent) && std::fabs(exponent) <= 2147483647.0L)
        return WholePower(base, exponent);
    // An infinite product is no error of its own: Exp overflows for +inf and gives 0 for -inf.
    const long double logarithm = Ln(base);
    return Exp(exponent * logarithm);
}

Extended Sqrt(Extended value)
{
    const long double x = value;
    if (x < 0)
        throw EInvalidOp();
    return std::sqrt(x);
}

Extended Sin(Extended value)
{
    const long double x = value;
    return std::fabs(x) >= kTwoTo63 ? 0 : std::sin(x);
}
Extended Cos(Extended value)
{
    const long double x = value;
    return std::fabs(x) >= kTwoTo63 ? 0 : std::cos(x);
}

Extended Pi()
{
    return kPi;
}

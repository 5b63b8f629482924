// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "runtime/integer.h"

#include "runtime/errors.h"

#include <cstdint>
#include <limits>

namespace {

using U32 = std::uint32_t;
using U64 = std::uint64_t;

// Unsigned arithmetic wraps by definition; the conversion back is modular since C++20.
Integer FromBits(U32 bits)
{
    return static_cast<Integer>(bits);
}

void CheckDivision(Integer a, Integer b)
{
    if (b == 0)
        throw EDivByZero();
    // The quotient would be 2147483648, one above the largest Integer. IntMod needs this test too:
    // C++ leaves a % b undefined when a / b does not fit, although the remainder would be 0.
    if (a == std::numeric_limits<Integer>::min() && b == -1)
        throw EIntOverflow();
}

} // namespace

Integer WrappingAdd(Integer a, Integer b)
{
    return FromBits(U32(a) + U32(b));
}
Integer WrappingSub(Integer a, Integer b)
{
    return FromBits(U32(a) - U32(b));
}
Integer WrappingMul(Integer a, Integer b)
{
    // Only the low 32 bits of the product remain: 65536 * 65536 gives 0.
    return FromBits(U32(a) * U32(b));
}
Integer WrappingNeg(Integer a)
{
    // The smallest Integer has no positive counterpart and comes back unchanged.
    return FromBits(U32(0) - U32(a));
}
Int64 WrappingMul64(Int64 a, Int64 b)
{
    return static_cast<Int64>(U64(a) * U64(b));
}

Integer IntDiv(Integer a, Integer b)
{
    CheckDivision(a, b);
    return a / b;
}

Integer IntMod(Integer a, Integer b)
{
    CheckDivision(a, b);
    return a % b;
}

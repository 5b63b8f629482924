// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// The window's power, factorial and whole-root loops reached in a few steps: the tests' and the
// soak's oracles for the buttons, whose loops take every one of their N steps.
#include "runtime/integer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace quick {

// Multiplication modulo 2^32 is associative, so the Y factors X can be taken in groups of
// squares (X^(2k) = X^k * X^k): the same wrapped product in about 31 steps.
inline Integer Power(Integer x, Integer y)
{
    Integer result = 1;
    Integer square = x; // X^(2^k)
    for (Integer left = y; left > 0; left /= 2) {
        if (left % 2 == 1)
            result = WrappingMul(result, square);
        square = WrappingMul(square, square);
    }
    return result;
}

// A product that has become 0 stays 0: from 34 on, 1 * 2 * ... * N holds 2 at least 32 times.
inline Integer Factorial(Integer n)
{
    Integer result = 1;
    for (std::int64_t i = 1; i <= n && result != 0; ++i)
        result = WrappingMul(result, static_cast<Integer>(i));
    return result;
}

// Every r in [0, 2^32) whose square is n modulo 2^32, in ascending order. The lowest k bits of r
// alone fix r * r modulo 2^k, so each root modulo 2^k is a root modulo 2^(k-1) or that root plus
// 2^(k-1): the roots are found one bit at a time.
inline std::vector<std::uint64_t> SquareRootsModulo2To32(std::uint32_t n)
{
    std::vector<std::uint64_t> roots = {0}; // modulo 1 every number is a root
    for (int bits = 1; bits <= 32; ++bits) {
        const std::uint64_t modulus = std::uint64_t{1} << bits;
        std::vector<std::uint64_t> next;
        for (const std::uint64_t root : roots)
            for (const std::uint64_t r : {root, root + modulus / 2})
                if ((r * r - n) % modulus == 0)
                    next.push_back(r);
        roots = std::move(next);
    }
    std::sort(roots.begin(), roots.end());
    return roots;
}

// The search over only those i whose wrapped square can equal N: the last match, the largest i
// up to N, is the one the full search ends with.
inline Integer WholeSquareRoot(Integer n)
{
    Integer result = 0;
    for (const std::uint64_t i : SquareRootsModulo2To32(static_cast<std::uint32_t>(n)))
        if (i >= 1 && static_cast<std::int64_t>(i) <= n)
            result = static_cast<Integer>(i);
    return result;
}

} // namespace quick

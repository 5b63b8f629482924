// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "runtime/random.h"

#include <time.h>

namespace {

std::uint32_t state = 0;

} // namespace

Integer Random(Integer n)
{
    state = state * 134775813u + 1u;
    // Widening first keeps the high half of the product. From state 0 with n = 100, the first draw
    // has state 1 and yields 0; the second has state 134775814 and yields 3.
    const std::uint64_t product = std::uint64_t{state} * static_cast<std::uint32_t>(n);
    return static_cast<Integer>(static_cast<std::uint32_t>(product >> 32));
}

void Randomize()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const auto nanoseconds = static_cast<std::uint64_t>(now.tv_sec) * 1000000000u +
                             static_cast<std::uint64_t>(now.tv_nsec);
    // The low 32 bits repeat about every 4.3 seconds.
    state = static_cast<std::uint32_t>(nanoseconds);
}

std::uint32_t RandSeed()
{
    return state;
}
void SetRandSeed(std::uint32_t seed)
{
    state = seed;
}

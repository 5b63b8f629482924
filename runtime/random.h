// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/types.h"

#include <cstdint>

// The lessons' random generator: a 32-bit state, 0 at start. Each draw sets
// state := state * 134775813 + 1 (mod 2^32) and yields the high 32 bits of the unsigned 64-bit
// product state * n, that is 0 to n - 1 for a positive n.
Integer Random(Integer n);

// Seeds the state from the low 32 bits of the monotonic clock in nanoseconds.
void Randomize();

std::uint32_t RandSeed();
void SetRandSeed(std::uint32_t seed);

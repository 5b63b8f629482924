// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "runtime/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <time.h>
#include <vector>

namespace {

// Checks the random number generator, whose state is a single 32-bit seed shared by all callers.
// Each call of Random advances the seed and derives its result from the new one, so a given seed
// fixes the whole sequence, and Draw collects results in call order. Tests that expect exact
// numbers must set the seed first.
std::vector<Integer> Draw(int count, Integer bound)
{
    std::vector<Integer> out;
    for (int i = 0; i < count; ++i)
        out.push_back(Random(bound));
    return out;
}

// The lesson on the largest and smallest of twenty numbers shows these on its first two clicks.
TEST(Random, SequenceFromTheStartState)
{
    SetRandSeed(0);
    const std::vector<Integer> first = Draw(20, 1000);
    EXPECT_EQ(first, (std::vector<Integer>{0,  31,  861, 202, 272, 671, 318, 161, 372, 425,
                                           82, 474, 70,  840, 59,  293, 917, 367, 774, 327}));
    EXPECT_EQ(*std::max_element(first.begin(), first.end()), 917);
    EXPECT_EQ(*std::min_element(first.begin(), first.end()), 0);

    // Continues from the seed the first twenty draws left behind; seeding again here would repeat
    // the first list.
    const std::vector<Integer> second = Draw(20, 1000);
    EXPECT_EQ(second, (std::vector<Integer>{697, 844, 717, 306, 162, 329, 466, 246, 825, 279,
                                            481, 149, 874, 287, 772, 976, 492, 887, 827, 20}));
    EXPECT_EQ(*std::max_element(second.begin(), second.end()), 976);
    EXPECT_EQ(*std::min_element(second.begin(), second.end()), 20);
}

TEST(Random, StateStepAndBounds)
{
    SetRandSeed(0);
    // Bounds 0 and 1 leave only the result 0, yet the state still advances, here from 0 to 1 and
    // then to 134775814.
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(RandSeed(), 1u);
    EXPECT_EQ(Random(1), 0);
    EXPECT_EQ(RandSeed(), 134775814u);
    SetRandSeed(0xFFFFFFFFu);
    // The result is the new state scaled to the bound: 4160191484 * 256 / 2^32 is 247.97, cut to
    // 247.
    EXPECT_EQ(Random(256), 247); // state wraps to 4160191484
    EXPECT_EQ(RandSeed(), 4160191484u);
    for (const Integer v : Draw(1000, 7)) {
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 7);
    }
}

TEST(Random, RandomizeSeedsFromTheMonotonicClock)
{
    const auto nowLow32 = [] {
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC, &t);
        return static_cast<std::uint32_t>(static_cast<std::uint64_t>(t.tv_sec) * 1000000000u +
                                          static_cast<std::uint64_t>(t.tv_nsec));
    };
    const std::uint32_t before = nowLow32();
    Randomize();
    const std::uint32_t after = nowLow32();
    // Unsigned differences measure the time since before, so the check holds across one wrap,
    // provided less than 2^32 ns (about 4.3 s) passes between the two readings.
    EXPECT_LE(RandSeed() - before, after - before); // modulo 2^32, in case the low bits wrap
}

} // namespace

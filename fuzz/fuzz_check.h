// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once

// What every fuzz target shares: a check that stops the run with the input's texts on a
// failed property, and a reader of the fuzzer's bytes.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

// Shows a text with every byte outside printable ASCII as \xHH.
inline std::string Shown(const std::string& s)
{
    std::string out;
    for (const char c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 32 && b < 127 && b != '\\') {
            out += c;
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", b);
            out += buf;
        }
    }
    return out;
}

[[noreturn]] inline void PropertyFailed(const char* what, const char* file, int line,
                                        const std::string& detail)
{
    std::fprintf(stderr, "%s:%d: property failed: %s\n  %s\n", file, line, what,
                 Shown(detail).c_str());
    std::abort();
}

// REQUIRE(condition, detail): detail is a std::string describing the case.
#define REQUIRE(cond, detail)                                                                      \
    do {                                                                                           \
        if (!(cond))                                                                               \
            PropertyFailed(#cond, __FILE__, __LINE__, (detail));                                   \
    } while (false)

// A 32-bit position or count, mostly near the edges where clamping goes wrong: around 0 and 1,
// around the text's length, and at the ends of the 32-bit range.
inline std::int32_t EdgeInteger(FuzzedDataProvider& in, std::int32_t length)
{
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const std::int32_t near[] = {0, 1, length, length + 1, kMin, kMax, kMax - length};
    const auto which = in.ConsumeIntegralInRange<unsigned>(0, 8);
    if (which == 8)
        return in.ConsumeIntegral<std::int32_t>();
    const auto offset = in.ConsumeIntegralInRange<std::int32_t>(-3, 3);
    const std::int64_t value = std::int64_t{which < 7 ? near[which] : -1} + offset;
    if (value < kMin || value > kMax)
        return which == 4 ? kMin : kMax;
    return static_cast<std::int32_t>(value);
}

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// Text to real on any bytes, with the full stop or the comma as the decimal separator: a finite
// value where the rules accept the text, EConvertError with the whole text quoted otherwise;
// the same text with the separators swapped reads the same under the other separator; the
// value written back and read again is the same to 15 digits; storing into a 64-bit real fails
// only with EOverflow.

#include "fuzz_check.h"

#include "runtime/convert.h"
#include "runtime/errors.h"
#include "runtime/real.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <string_view>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

struct Reading {
    bool valid = false;
    bool negative = false;
    bool nonZero = false;
    long long magnitude = 0; // decimal exponent of the first non-zero digit, saturated
};

long long Saturated(long long a, long long b)
{
    constexpr long long kCap = 1'000'000'000'000LL;
    return std::max(-kCap, std::min(kCap, a + b));
}

// The grammar, read as a small state machine: spaces, sign, whole digits, separator, fraction
// digits, exponent letter, exponent sign, exponent digits, spaces.
Reading Read(std::string_view s, char separator)
{
    Reading r;
    std::size_t begin = 0, end = s.size();
    while (begin < end && s[begin] == ' ')
        ++begin;
    while (end > begin && s[end - 1] == ' ')
        --end;
    s = s.substr(begin, end - begin);

    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        r.negative = s[i++] == '-';
    long long whole = 0;         // significant whole digits
    long long fractionZeros = 0; // zeros before the first non-zero fraction digit
    bool digits = false;
    for (; i < s.size() && IsDigit(s[i]); ++i) {
        digits = true;
        if (whole > 0 || s[i] != '0')
            whole = Saturated(whole, 1);
    }
    bool separatorSeen = false;
    if (i < s.size() && s[i] == separator) {
        separatorSeen = true;
        ++i;
        bool fractionNonZero = false;
        for (; i < s.size() && IsDigit(s[i]); ++i) {
            if (!fractionNonZero && s[i] == '0')
                fractionZeros = Saturated(fractionZeros, 1);
            else
                fractionNonZero = true;
        }
        r.nonZero = fractionNonZero;
    }
    if (!digits && !separatorSeen)
        return r;
    r.nonZero = r.nonZero || whole > 0;
    long long exponent = 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            negativeExponent = s[i++] == '-';
        for (; i < s.size() && IsDigit(s[i]); ++i)
            exponent = Saturated(exponent * 10 > 1'000'000'000'000LL ? exponent : exponent * 10,
                                 s[i] - '0');
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != s.size())
        return r;
    r.valid = true;
    r.magnitude = Saturated(whole > 0 ? whole - 1 : -(fractionZeros + 1), exponent);
    return r;
}

// The text as it reads under the other separator.
Text Swapped(Text s)
{
    for (char& c : s)
        c = c == '.' ? ',' : c == ',' ? '.' : c;
    return s;
}

struct Outcome {
    bool ok;
    long double value;
};

Outcome Parse(const Text& s, char separator)
{
    SetDecimalSeparator(separator);
    try {
        return {true, StrToFloat(s)};
    } catch (const EConvertError& e) {
        REQUIRE(e.Message == "'" + s + "' is not a valid floating point value", e.Message);
        return {false, 0};
    }
}

void Check(const Text& s, char separator)
{
    const Reading expected = Read(s, separator);
    const Outcome got = Parse(s, separator);
    const std::string which = std::string("separator ") + separator + ": " + s;

    // The same text under the other separator reads the same, or fails the same way.
    const char other = separator == '.' ? ',' : '.';
    const Outcome swapped = Parse(Swapped(s), other);
    REQUIRE(swapped.ok == got.ok, "swapped " + which);
    REQUIRE(!got.ok || std::memcmp(&swapped.value, &got.value, 10) == 0, "swapped " + which);

    if (!expected.valid) {
        REQUIRE(!got.ok, "accepted " + which);
        return;
    }
    // The largest extended value is about 1.19E4932, the smallest above 0 about 3.65E-4951.
    if (!got.ok) {
        REQUIRE(expected.nonZero && expected.magnitude >= 4932, "refused " + which);
        return;
    }
    REQUIRE(!expected.nonZero || expected.magnitude <= 4932, "too large, accepted " + which);
    REQUIRE(std::isfinite(got.value), which);
    REQUIRE(std::signbit(got.value) == expected.negative, which);
    if (!expected.nonZero || expected.magnitude <= -4952)
        REQUIRE(got.value == 0, which);
    if (expected.nonZero && expected.magnitude >= -4950)
        REQUIRE(got.value != 0, which);

    // Written back with 15 significant digits and read again.
    SetDecimalSeparator(separator);
    const Text written = FloatToStr(got.value);
    const Outcome again = Parse(written, separator);
    REQUIRE(again.ok, which + " written " + written);
    const long double error = std::fabs(again.value - got.value);
    REQUIRE(error <= std::fabs(got.value) * 5.0001e-15L + LDBL_TRUE_MIN,
            which + " written " + written);

    // Stored into a 64-bit real: the nearest one, or EOverflow beyond its range.
    SetDecimalSeparator(separator);
    const auto nearest = static_cast<double>(got.value);
    try {
        const Double stored = StrToDouble(s);
        REQUIRE(!std::isinf(nearest) && std::memcmp(&stored, &nearest, sizeof stored) == 0, which);
    } catch (const EOverflow& e) {
        REQUIRE(std::isinf(nearest), which);
        REQUIRE(std::string(e.what()) == "Floating point overflow", e.what());
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetFloatingPointEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const char separator = (data[0] & 1) ? ',' : '.';
    const Text s(reinterpret_cast<const char*>(data) + 1, size - 1);
    Check(s, separator);
    return 0;
}

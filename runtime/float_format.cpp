// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "runtime/convert.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kSignificant = 15;

// Enough digits that the cut after the 15th is almost always decided by a first, short print.
constexpr int kShortDigits = 40;

struct Decimal {
    std::string digits; // d1 d2 ... with d1 != 0
    int exponent = 0;   // value = d1.d2d3... x 10^exponent
};

// Prints a positive finite value with `count` significant digits. The digits are collected
// around whatever radix character the C library's current locale writes.
Decimal PrintDigits(long double value, int count)
{
    std::vector<char> buf(static_cast<std::size_t>(count) + 32);
    std::snprintf(buf.data(), buf.size(), "%.*Le", count - 1, value);
    Decimal out;
    const char* p = buf.data();
    for (; *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            out.digits += *p;
    out.exponent = std::atoi(p + 1);
    return out;
}

// How many significant digits the exact decimal expansion of a positive value has at most,
// given its decimal exponent: m * 2^-k with m odd is (m * 5^k) / 10^k.
int ExactDigitCount(long double value, int decimalExponent)
{
    int binaryExponent = 0;
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(std::frexp(value, &binaryExponent), 64));
    binaryExponent -= 64;
    while ((mantissa & 1) == 0) {
        mantissa >>= 1;
        ++binaryExponent;
    }
    const int fractionBits = binaryExponent < 0 ? -binaryExponent : 0;
    return std::max(decimalExponent + fractionBits + 1, kSignificant + 1);
}

// The first 16 digits of the value's exact expansion, truncated, so that the cut after the
// 15th rounds half up on the true digits rather than on an already rounded print.
Decimal LeadingDigits(long double value)
{
    Decimal d = PrintDigits(value, kShortDigits);
    // Only a run of zeros after the 16th digit may be the trace of a carry from rounding; then
    // print again with every digit of the expansion, so that nothing is rounded.
    if (d.digits.find_first_not_of('0', kSignificant + 1) == std::string::npos)
        d = PrintDigits(value, ExactDigitCount(value, d.exponent));
    d.digits.resize(kSignificant + 1);
    return d;
}

Decimal RoundToSignificant(Decimal d)
{
    const bool up = d.digits[kSignificant] >= '5';
    d.digits.resize(kSignificant);
    if (up) {
        int i = kSignificant - 1;
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        } else {
            ++d.digits[i];
        }
    }
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    return d;
}

std::string FixedNotation(const Decimal& d, char separator)
{
    if (d.exponent < 0)
        return "0" + std::string(1, separator) +
               std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    const auto wholeCount = static_cast<std::size_t>(d.exponent) + 1;
    if (d.digits.size() <= wholeCount)
        return d.digits + std::string(wholeCount - d.digits.size(), '0');
    return d.digits.substr(0, wholeCount) + separator + d.digits.substr(wholeCount);
}

std::string ENotation(const Decimal& d, char separator)
{
    std::string out = d.digits.substr(0, 1);
    if (d.digits.size() > 1)
        out += separator + d.digits.substr(1);
    return out + "E" + std::to_string(d.exponent);
}

} // namespace

Text FloatToStr(Extended real)
{
    const long double value = real;
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";
    const Decimal d = RoundToSignificant(LeadingDigits(std::fabs(value)));
    // Fixed notation for 0.0001 <= |value| < 1E15, that is 0.d1d2... x 10^E with -3 <= E <= 15.
    const bool fixed = d.exponent >= -4 && d.exponent <= 14;
    const char sep = DecimalSeparator();
    const Text body = fixed ? FixedNotation(d, sep) : ENotation(d, sep);
    return value < 0 ? "-" + body : body;
}

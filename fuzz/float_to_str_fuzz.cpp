// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// Real to text on any 64-bit or extended value, with the full stop or the comma as separator:
// the text is the value rounded to 15 significant digits (half up on the exact digits) in the
// general format, and reading it back gives the value to 15 digits.

#include "fuzz_check.h"

#include "runtime/convert.h"
#include "runtime/errors.h"
#include "runtime/real.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// An extended value from 10 bytes: the integer bit is set as the x87 format has it for finite
// values, so that only values arithmetic can produce are tried.
long double ExtendedFromBits(std::uint64_t mantissa, std::uint16_t signExponent)
{
    if ((signExponent & 0x7FFF) == 0)
        mantissa &= ~(std::uint64_t{1} << 63);
    else
        mantissa |= std::uint64_t{1} << 63;
    long double value = 0;
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &mantissa, 8);
    std::memcpy(bytes + 8, &signExponent, 2);
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

struct Digits {
    std::string digits; // 15 digits, d1 != 0
    int exponent;       // value = d1.d2... x 10^exponent
};

// The first 15 significant digits rounded half up on the exact expansion, from the C library's
// correctly rounded printing: its ties go to even, so a tie is looked for in a long print.
Digits Expected15(long double magnitude)
{
    char shortPrint[64];
    std::snprintf(shortPrint, sizeof shortPrint, "%.14Le", magnitude);
    char longPrint[160];
    std::snprintf(longPrint, sizeof longPrint, "%.100Le", magnitude);

    auto digitsOf = [](const char* p) {
        std::string d;
        for (; *p != 'e'; ++p)
            if (*p >= '0' && *p <= '9')
                d += *p;
        return d;
    };
    const std::string all = digitsOf(longPrint);
    const bool tie = all[15] == '5' && all.find_first_not_of('0', 16) == std::string::npos;
    if (!tie)
        return {digitsOf(shortPrint), std::atoi(std::strchr(shortPrint, 'e') + 1)};
    Digits d{all.substr(0, 15), std::atoi(std::strchr(longPrint, 'e') + 1)};
    int i = 14;
    while (i >= 0 && d.digits[i] == '9')
        d.digits[i--] = '0';
    if (i < 0) {
        d.digits = "1" + d.digits.substr(0, 14);
        ++d.exponent;
    } else {
        ++d.digits[i];
    }
    return d;
}

Text ExpectedText(long double value, char separator)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";
    Digits d = Expected15(std::fabs(value));
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    const int e = d.exponent;
    Text body;
    if (e >= -4 && e <= 14) {
        if (e < 0) {
            body = "0" + std::string(1, separator) + std::string(-e - 1, '0') + d.digits;
        } else {
            std::string whole = d.digits.substr(0, std::min<std::size_t>(d.digits.size(), e + 1));
            whole.resize(e + 1, '0');
            const std::string fraction =
                d.digits.size() > std::size_t(e + 1) ? d.digits.substr(e + 1) : "";
            body = fraction.empty() ? whole : whole + separator + fraction;
        }
    } else {
        body = d.digits.substr(0, 1);
        if (d.digits.size() > 1)
            body += separator + d.digits.substr(1);
        body += "E" + std::to_string(e);
    }
    return value < 0 ? "-" + body : body;
}

std::string Describe(long double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.21Lg", v);
    return buf;
}

void Check(long double value, char separator)
{
    SetDecimalSeparator(separator);
    const Text text = FloatToStr(value);
    const Text expected = ExpectedText(value, separator);
    REQUIRE(text == expected, Describe(value) + " written " + text + ", expected " + expected);
    if (!std::isfinite(value))
        return;
    try {
        const long double back = StrToFloat(text);
        REQUIRE(std::fabs(back - value) <= std::fabs(value) * 5.0001e-15L + LDBL_TRUE_MIN,
                Describe(value) + " written " + text + " read " + Describe(back));
    } catch (const EConvertError& e) {
        REQUIRE(false, Describe(value) + " written " + text + ": " + e.Message);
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
    if (size < 9)
        return 0;
    const char separator = (data[0] & 1) ? ',' : '.';
    if ((data[0] & 2) == 0 || size < 11) {
        double d;
        std::memcpy(&d, data + 1, sizeof d);
        Check(d, separator);
    } else {
        std::uint64_t mantissa;
        std::uint16_t signExponent;
        std::memcpy(&mantissa, data + 1, 8);
        std::memcpy(&signExponent, data + 9, 2);
        Check(ExtendedFromBits(mantissa, signExponent), separator);
    }
    return 0;
}

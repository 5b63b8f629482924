// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "runtime/convert.h"

#include "runtime/errors.h"
#include "runtime/real.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string_view>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view TakeDigits(std::string_view& s)
{
    std::size_t n = 0;
    while (n < s.size() && IsDigit(s[n]))
        ++n;
    const std::string_view digits = s.substr(0, n);
    s.remove_prefix(n);
    return digits;
}

// Checks the text against our grammar and rewrites it in the form strtold reads in the "C"
// locale: our separator becomes ".", empty digit runs become "0", a bare "E" is dropped.
std::optional<std::string> Normalise(std::string_view s, char separator)
{
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    s = s.substr(first, s.find_last_not_of(' ') - first + 1);

    std::string out;
    if (s[0] == '+' || s[0] == '-') {
        out += s[0];
        s.remove_prefix(1);
    }
    const std::string_view whole = TakeDigits(s);
    const bool hasSeparator = !s.empty() && s[0] == separator;
    if (hasSeparator)
        s.remove_prefix(1);
    const std::string_view fraction = hasSeparator ? TakeDigits(s) : std::string_view{};
    if (whole.empty() && !hasSeparator)
        return std::nullopt;
    out.append(whole.empty() ? "0" : whole);
    out += '.';
    out.append(fraction.empty() ? "0" : fraction);

    if (!s.empty() && (s[0] == 'E' || s[0] == 'e')) {
        s.remove_prefix(1);
        std::string sign;
        if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
            sign = s[0];
            s.remove_prefix(1);
        }
        const std::string_view exponent = TakeDigits(s);
        if (!exponent.empty())
            out += "e" + sign + std::string(exponent);
    }
    if (!s.empty())
        return std::nullopt;
    return out;
}

locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return c;
}

std::optional<long double> ParseFloat(const Text& s)
{
    const auto normal = Normalise(s, DecimalSeparator());
    if (!normal)
        return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const long double value = strtold_l(normal->c_str(), &end, CLocale());
    if (end != normal->c_str() + normal->size())
        return std::nullopt;
    // ERANGE also flags results too small for the range; those read as 0 or a denormal.
    if (errno == ERANGE && std::isinf(value))
        return std::nullopt;
    return value;
}

} // namespace

Extended StrToFloat(const Text& s)
{
    if (const auto value = ParseFloat(s))
        return *value;
    throw EConvertError("'" + s + "' is not a valid floating point value");
}

Double StrToDouble(const Text& s)
{
    return StoreDouble(StrToFloat(s));
}

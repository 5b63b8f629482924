// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "runtime/convert.h"

#include "runtime/errors.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace {

template <typename T> Text ToDecimal(T value)
{
    // The longest value, -9223372036854775808, takes 20 characters, so to_chars always has room
    // and its error code needs no check.
    char buf[24];
    const auto result = std::to_chars(buf, buf + sizeof buf, value);
    return Text(buf, result.ptr);
}

// Hex digits read as a 32-bit pattern: at most 8 significant ones, leading zeros free.
std::optional<std::uint32_t> ParseHex(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    std::uint32_t bits = 0;
    int significant = 0;
    for (const char c : digits) {
        const int d = HexDigit(c);
        if (d < 0)
            return std::nullopt;
        // Zeros before the first nonzero digit are not counted: "0000000FF" has nine digits but
        // only two significant ones.
        if (significant > 0 || d != 0)
            ++significant;
        if (significant > 8)
            return std::nullopt;
        // With at most 8 significant digits, the shift never pushes a set bit out of the 32.
        bits = bits << 4 | static_cast<std::uint32_t>(d);
    }
    return bits;
}

// Decimal magnitude, stopping as soon as it can no longer fit (so long texts cannot overflow).
std::optional<std::uint32_t> ParseDecimalMagnitude(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        // The bound is 2^31, not 2^31 - 1, so that the magnitude of -2147483648 passes;
        // ParseInteger refuses it when there is no minus sign. Testing after each digit keeps the
        // next multiplication far inside 64 bits.
        if (value > 2147483648u)
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

std::string_view HexDigitsAfterPrefix(std::string_view s, bool& isHex)
{
    isHex = true;
    if (s.starts_with("0x") || s.starts_with("0X"))
        return s.substr(2);
    if (s.starts_with('$') || s.starts_with('x') || s.starts_with('X'))
        return s.substr(1);
    isHex = false;
    return s;
}

std::optional<Integer> ParseInteger(std::string_view s)
{
    // For empty or all-space text find_first_not_of gives npos; min turns that into the length,
    // leaving an empty view that ParseDecimalMagnitude rejects. Trailing spaces stay and make the
    // conversion fail.
    s.remove_prefix(std::min(s.find_first_not_of(' '), s.size()));
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    bool isHex = false;
    const std::string_view digits = HexDigitsAfterPrefix(s, isHex);
    if (isHex) {
        const auto bits = ParseHex(digits);
        if (!bits)
            return std::nullopt;
        // Hex text may fill all 32 bits, so no sign range is checked: "$FFFFFFFF" gives -1 and
        // "-$FFFFFFFF" gives 1.
        return static_cast<Integer>(negative ? 0u - *bits : *bits);
    }
    const auto magnitude = ParseDecimalMagnitude(digits);
    if (!magnitude || (!negative && *magnitude > 2147483647u))
        return std::nullopt;
    // Negating as unsigned lets "-2147483648" through: 0 - 2147483648 wraps to the same bits,
    // which convert to the smallest Integer. Negating a signed value there would overflow.
    return static_cast<Integer>(negative ? 0u - *magnitude : *magnitude);
}

} // namespace

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

Text IntToStr(Integer value)
{
    return ToDecimal(value);
}
Text IntToStr(Int64 value)
{
    return ToDecimal(value);
}

Integer StrToInt(const Text& s)
{
    if (const auto value = ParseInteger(s))
        return *value;
    throw EConvertError("'" + s + "' is not a valid integer value");
}

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// Text to integer on any bytes: the value the rules give, or EConvertError with the whole text
// quoted; and integer to text read back to the same value.

#include "fuzz_check.h"

#include "runtime/convert.h"
#include "runtime/errors.h"

#include <cstring>
#include <optional>
#include <string_view>

namespace {

// Checks StrToInt against a second, independent reading of the same text, and checks that integers
// survive the trip through text. The input is used twice: all of it as text in CheckText, where
// Expected yields a value or nullopt and StrToInt must return that value or throw accordingly, and
// its first four bytes as a number in CheckValue. A disagreement goes through REQUIRE, which
// prints the case and aborts, so the fuzzer records the input.
bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

unsigned HexValue(char c)
{
    // Needs a character that IsHexDigit accepted. Setting bit 0x20 folds capitals onto small
    // letters: 'F' (0x46) becomes 'f' (0x66), giving 5 + 10 = 15.
    return c <= '9' ? unsigned(c - '0') : unsigned((c | 0x20) - 'a' + 10);
}

// The rules read straight: spaces, a sign, then a hexadecimal or a decimal body.
std::optional<std::int32_t> Expected(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    std::string_view body = s.substr(i);

    std::size_t prefix = 0;
    if (body.size() >= 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X'))
        prefix = 2;
    else if (!body.empty() && (body[0] == '$' || body[0] == 'x' || body[0] == 'X'))
        prefix = 1;

    if (prefix > 0) {
        body.remove_prefix(prefix);
        if (body.empty())
            return std::nullopt;
        for (const char c : body)
            if (!IsHexDigit(c))
                return std::nullopt;
        const std::size_t first = body.find_first_not_of('0');
        const std::string_view significant =
            first == std::string_view::npos ? std::string_view{} : body.substr(first);
        // Only digits after the leading zeros count towards the limit, so "$00000000FF" is 255
        // while nine significant digits are refused.
        if (significant.size() > 8)
            return std::nullopt;
        std::uint32_t bits = 0;
        for (const char c : significant)
            bits = bits * 16 + HexValue(c);
        // Negating in unsigned arithmetic wraps instead of overflowing: "-$FFFFFFFF" gives 1, and
        // "-$80000000" stays at the 32-bit minimum.
        return static_cast<std::int32_t>(negative ? ~bits + 1 : bits);
    }

    if (body.empty())
        return std::nullopt;
    for (const char c : body)
        if (c < '0' || c > '9')
            return std::nullopt;
    const std::size_t first = body.find_first_not_of('0');
    if (first == std::string_view::npos)
        return 0;
    const std::string_view digits = body.substr(first);
    // Ten digits reach at most 9999999999, so the 64-bit sum below cannot overflow however long
    // the input is.
    if (digits.size() > 10)
        return std::nullopt;
    std::int64_t magnitude = 0;
    for (const char c : digits)
        magnitude = magnitude * 10 + (c - '0');
    // The sign goes on before the range check, because the range is lopsided: "-2147483648" is
    // accepted, "2147483648" is not.
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

void CheckText(const Text& s)
{
    const std::optional<std::int32_t> expected = Expected(s);
    try {
        const Integer value = StrToInt(s);
        REQUIRE(expected.has_value(), "accepted: " + s);
        REQUIRE(value == *expected, s + " read as " + std::to_string(value));
    } catch (const EConvertError& e) {
        REQUIRE(!expected.has_value(), "refused: " + s);
        REQUIRE(e.Message == "'" + s + "' is not a valid integer value", e.Message);
    }
}

void CheckValue(std::int32_t v)
{
    char decimal[16];
    std::snprintf(decimal, sizeof decimal, "%d", v);
    const Text text = IntToStr(v);
    REQUIRE(text == decimal, text);
    REQUIRE(StrToInt(text) == v, text);
    char hex[16];
    std::snprintf(hex, sizeof hex, "$%X", static_cast<unsigned>(v));
    REQUIRE(StrToInt(hex) == v, hex);
    // Tripling takes large values past 32 bits, which exercises the 64-bit form of IntToStr.
    REQUIRE(IntToStr(Int64{v} * 3) == std::to_string(std::int64_t{v} * 3), text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Text s(reinterpret_cast<const char*>(data), size);
    CheckText(s);
    if (size >= 4) {
        std::int32_t v;
        std::memcpy(&v, data, sizeof v);
        CheckValue(v);
    }
    return 0;
}

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/types.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// Windows-1256: 0x00-0x7F are ASCII, 0x80-0xFF the Arabic code page. Every byte is defined.
inline constexpr std::array<char32_t, 128> kCp1256High = {
    0x20AC, 0x067E, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x02C6, 0x2030, 0x0679, 0x2039, 0x0152, 0x0686, 0x0698, 0x0688, // 88
    0x06AF, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x06A9, 0x2122, 0x0691, 0x203A, 0x0153, 0x200C, 0x200D, 0x06BA, // 98
    0x00A0, 0x060C, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7, // A0
    0x00A8, 0x00A9, 0x06BE, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF, // A8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00B8, 0x00B9, 0x061B, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x061F, // B8
    0x06C1, 0x0621, 0x0622, 0x0623, 0x0624, 0x0625, 0x0626, 0x0627, // C0
    0x0628, 0x0629, 0x062A, 0x062B, 0x062C, 0x062D, 0x062E, 0x062F, // C8
    0x0630, 0x0631, 0x0632, 0x0633, 0x0634, 0x0635, 0x0636, 0x00D7, // D0
    0x0637, 0x0638, 0x0639, 0x063A, 0x0640, 0x0641, 0x0642, 0x0643, // D8
    0x00E0, 0x0644, 0x00E2, 0x0645, 0x0646, 0x0647, 0x0648, 0x00E7, // E0
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x0649, 0x064A, 0x00EE, 0x00EF, // E8
    0x064B, 0x064C, 0x064D, 0x064E, 0x00F4, 0x064F, 0x0650, 0x00F7, // F0
    0x0651, 0x00F9, 0x0652, 0x00FB, 0x00FC, 0x200E, 0x200F, 0x06D2, // F8
};

constexpr char32_t Cp1256ToUnicode(unsigned char b)
{
    return b < 0x80 ? char32_t{b} : kCp1256High[b - 0x80];
}

// The byte for a code point, or -1 when Windows-1256 has no such character.
constexpr int UnicodeToCp1256(char32_t c)
{
    if (c < 0x80)
        return static_cast<int>(c);
    for (std::size_t i = 0; i < kCp1256High.size(); ++i)
        if (kCp1256High[i] == c)
            return static_cast<int>(0x80 + i);
    return -1;
}

namespace cp1256_detail {

struct Utf8Step {
    char32_t code;    // the decoded code point
    std::size_t size; // bytes used; 0 when the sequence is malformed
};

// Decodes one UTF-8 sequence at s[i]; rejects overlong forms, surrogates and truncation.
constexpr Utf8Step DecodeUtf8(std::string_view s, std::size_t i)
{
    const auto lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t size = 0;
    char32_t code = 0;
    char32_t min = 0;
    if ((lead & 0xE0) == 0xC0) {
        size = 2, code = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        size = 3, code = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        size = 4, code = lead & 0x07, min = 0x10000;
    } else {
        return {0, 0};
    }
    if (i + size > s.size())
        return {0, 0};
    for (std::size_t k = 1; k < size; ++k) {
        const auto next = static_cast<unsigned char>(s[i + k]);
        if ((next & 0xC0) != 0x80)
            return {0, 0};
        code = (code << 6) | (next & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {0, 0};
    return {code, size};
}

// Deliberately not constexpr: reaching one of these while a literal is converted at compile
// time stops the build, and the compiler's message names the function.
void utf8_literal_is_malformed();
void character_not_in_windows_1256(char32_t code);

template <std::size_t N> struct FixedUtf8 {
    char bytes[N]{};
    constexpr FixedUtf8(const char (&s)[N])
    {
        for (std::size_t i = 0; i < N; ++i)
            bytes[i] = s[i];
    }
    constexpr std::string_view view() const { return {bytes, N - 1}; }
};

template <std::size_t N> struct Cp1256Bytes {
    char bytes[N]{};
    std::size_t size = 0;
};

template <FixedUtf8 S> consteval auto ConvertLiteral()
{
    Cp1256Bytes<sizeof(S.bytes)> out;
    const std::string_view in = S.view();
    for (std::size_t i = 0; i < in.size();) {
        const Utf8Step step = DecodeUtf8(in, i);
        if (step.size == 0)
            utf8_literal_is_malformed();
        const int b = UnicodeToCp1256(step.code);
        if (b < 0)
            character_not_in_windows_1256(step.code);
        out.bytes[out.size++] = static_cast<char>(b);
        i += step.size;
    }
    return out;
}

} // namespace cp1256_detail

// "جمع"_t: a UTF-8 literal turned into a Windows-1256 Text at compile time. A character the
// code page lacks is a compile error.
template <cp1256_detail::FixedUtf8 S> Text operator""_t()
{
    static constexpr auto converted = cp1256_detail::ConvertLiteral<S>();
    return Text(converted.bytes, converted.size);
}

// Run-time conversions at the edge to Unicode. Cp1256FromUtf8 throws std::invalid_argument
// naming the first character it cannot convert (or the malformed byte).
Text Cp1256FromUtf8(std::string_view utf8);
std::string Utf8FromCp1256(const Text& text);

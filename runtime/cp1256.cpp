// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "runtime/cp1256.h"

#include <cstdio>
#include <stdexcept>

namespace {

// Converts text between UTF-8 and Windows-1256, one character at a time through its Unicode code
// point. Reading UTF-8 is strict: Cp1256FromUtf8 throws std::invalid_argument for malformed bytes
// and for a character the code page lacks, and substitutes nothing. AppendUtf8 serves both the way
// back and the text of that error.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string CodePointName(char32_t c)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
    return buf;
}

} // namespace

Text Cp1256FromUtf8(std::string_view utf8)
{
    Text out;
    // Each character takes at least one byte in UTF-8 and gives exactly one here, so this is
    // enough.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const cp1256_detail::Utf8Step step = cp1256_detail::DecodeUtf8(utf8, i);
        // A size of 0 marks malformed input; going on would leave i where it is and never end the
        // loop.
        if (step.size == 0)
            throw std::invalid_argument("malformed UTF-8 at byte " + std::to_string(i));
        const int b = UnicodeToCp1256(step.code);
        if (b < 0) {
            std::string shown;
            AppendUtf8(shown, step.code);
            throw std::invalid_argument("character " + CodePointName(step.code) + " \"" + shown +
                                        "\" is not in Windows-1256");
        }
        out += static_cast<char>(b);
        i += step.size;
    }
    return out;
}

std::string Utf8FromCp1256(const Text& text)
{
    std::string out;
    // Only a first guess: a character such as the euro sign takes three bytes, and the string then
    // grows if needed.
    out.reserve(text.size() * 2);
    for (const char ch : text)
        AppendUtf8(out, Cp1256ToUnicode(static_cast<unsigned char>(ch)));
    return out;
}

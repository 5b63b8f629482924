// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// The code page both ways on any bytes. Read as Windows-1256, every text becomes UTF-8 with
// one character per byte and comes back unchanged. Read as UTF-8, a text converts exactly when
// it is well-formed and every character is in the code page, and then converts back to the
// same bytes; otherwise the only error is std::invalid_argument naming the fault.

#include "fuzz_check.h"

#include "runtime/cp1256.h"

#include <optional>
#include <stdexcept>
#include <vector>

namespace {

struct Decoded {
    std::vector<char32_t> codes; // the code points before any malformed sequence
    std::vector<std::size_t> at; // the byte each one starts at
    std::optional<std::size_t> malformedAt;
};

// Well-formed UTF-8 by the table of valid byte ranges, one code point per sequence.
Decoded DecodeStrict(const std::string& s)
{
    Decoded out;
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const std::size_t n = s.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned b = p[i];
        auto in = [&](std::size_t k, unsigned lo, unsigned hi) {
            return i + k < n && p[i + k] >= lo && p[i + k] <= hi;
        };
        std::size_t length = 1;
        unsigned lo = 0x80, hi = 0xBF;
        if (b <= 0x7F)
            length = 1;
        else if (b >= 0xC2 && b <= 0xDF)
            length = 2;
        else if (b >= 0xE0 && b <= 0xEF)
            length = 3, lo = b == 0xE0 ? 0xA0 : 0x80, hi = b == 0xED ? 0x9F : 0xBF;
        else if (b >= 0xF0 && b <= 0xF4)
            length = 4, lo = b == 0xF0 ? 0x90 : 0x80, hi = b == 0xF4 ? 0x8F : 0xBF;
        else
            length = 0;
        bool ok = length > 0 && (length == 1 || in(1, lo, hi));
        for (std::size_t k = 2; ok && k < length; ++k)
            ok = in(k, 0x80, 0xBF);
        if (!ok) {
            out.malformedAt = i;
            return out;
        }
        char32_t c = length == 1 ? b : b & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
        for (std::size_t k = 1; k < length; ++k)
            c = (c << 6) | (p[i + k] & 0x3F);
        out.codes.push_back(c);
        out.at.push_back(i);
        i += length;
    }
    return out;
}

void CheckAsCp1256(const Text& text)
{
    const std::string utf8 = Utf8FromCp1256(text);
    const Decoded decoded = DecodeStrict(utf8);
    REQUIRE(!decoded.malformedAt && decoded.codes.size() == text.size(), text);
    for (std::size_t i = 0; i < text.size(); ++i)
        REQUIRE(decoded.codes[i] == Cp1256ToUnicode(static_cast<unsigned char>(text[i])), text);
    REQUIRE(Cp1256FromUtf8(utf8) == text, text);
}

// The error the first fault of a text must give: a character the code page lacks, or a
// malformed sequence, whichever comes first; none for a text that converts.
std::optional<std::string> ExpectedError(const std::string& utf8, const Decoded& d)
{
    for (std::size_t k = 0; k < d.codes.size(); ++k) {
        if (UnicodeToCp1256(d.codes[k]) >= 0)
            continue;
        char name[16];
        std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(d.codes[k]));
        const std::size_t end =
            k + 1 < d.at.size() ? d.at[k + 1] : d.malformedAt.value_or(utf8.size());
        return std::string("character ") + name + " \"" + utf8.substr(d.at[k], end - d.at[k]) +
               "\" is not in Windows-1256";
    }
    if (d.malformedAt)
        return "malformed UTF-8 at byte " + std::to_string(*d.malformedAt);
    return std::nullopt;
}

void CheckAsUtf8(const std::string& utf8)
{
    const Decoded decoded = DecodeStrict(utf8);
    const std::optional<std::string> expected = ExpectedError(utf8, decoded);
    try {
        const Text text = Cp1256FromUtf8(utf8);
        REQUIRE(!expected, "converted " + utf8);
        REQUIRE(text.size() == decoded.codes.size(), utf8);
        REQUIRE(Utf8FromCp1256(text) == utf8, utf8);
    } catch (const std::invalid_argument& e) {
        REQUIRE(expected && *expected == e.what(), utf8 + ": " + e.what());
    }
}

// Every code point either has no byte or has the one byte that maps back to it.
void CheckCodePoint(char32_t c)
{
    const int b = UnicodeToCp1256(c);
    REQUIRE(b >= -1 && b <= 255, std::to_string(c));
    if (b >= 0)
        REQUIRE(Cp1256ToUnicode(static_cast<unsigned char>(b)) == c, std::to_string(c));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CheckAsCp1256(bytes);
    CheckAsUtf8(bytes);
    for (std::size_t i = 0; i + 3 <= size && i < 12; i += 3)
        CheckCodePoint(char32_t(data[i]) << 16 | char32_t(data[i + 1]) << 8 | data[i + 2]);
    return 0;
}

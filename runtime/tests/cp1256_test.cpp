// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "runtime/cp1256.h"

#include <gtest/gtest.h>

#include <iconv.h>
#include <stdexcept>
#include <string>

namespace {

// Checks the conversion between Windows-1256 bytes, Unicode characters and UTF-8 in both
// directions. It goes from single characters to whole strings, compares the table with iconv, then
// turns to _t literals and to input that can't be converted. A failed lookup of one character
// gives -1, while a failed conversion of a string throws std::invalid_argument.
TEST(Cp1256, EveryByteMapsToADistinctCharacterAndBack)
{
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const char32_t c = Cp1256ToUnicode(static_cast<unsigned char>(b));
        // Getting b back for all 256 bytes also proves the characters distinct: one shared by two
        // bytes could return to only one of them.
        EXPECT_EQ(UnicodeToCp1256(c), b);
    }
}

TEST(Cp1256, AllBytesSurviveTheTripThroughUtf8)
{
    Text all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(Cp1256FromUtf8(Utf8FromCp1256(all)), all);
}

// glibc's converter is an independent reading of the same code page.
TEST(Cp1256, TableAgreesWithTheSystemConverter)
{
    iconv_t cd = iconv_open("UTF-8", "CP1256");
    if (cd == reinterpret_cast<iconv_t>(-1))
        GTEST_SKIP() << "no CP1256 converter installed";
    for (int b = 1; b < 256; ++b) {
        char in[1] = {static_cast<char>(b)};
        char out[8] = {};
        char* inp = in;
        char* outp = out;
        std::size_t inLeft = 1, outLeft = sizeof out;
        ASSERT_NE(iconv(cd, &inp, &inLeft, &outp, &outLeft), static_cast<std::size_t>(-1)) << b;
        // iconv moves outp past what it wrote, so out up to outp is exactly the UTF-8 form: two
        // bytes for 0xC7, which is U+0627.
        EXPECT_EQ(Utf8FromCp1256(Text(1, static_cast<char>(b))), std::string(out, outp)) << b;
    }
    iconv_close(cd);
}

TEST(Cp1256, KnownLetters)
{
    EXPECT_EQ(UnicodeToCp1256(U'ا'), 199); // alef
    EXPECT_EQ(Cp1256ToUnicode(0xC7), U'ا');
    EXPECT_EQ(UnicodeToCp1256(U'€'), 0x80);
    // -1 lies outside the byte range 0 to 255, so it can't be mistaken for a converted character.
    EXPECT_EQ(UnicodeToCp1256(U'ß'), -1);
    EXPECT_EQ(UnicodeToCp1256(U'\u066B'), -1); // Arabic decimal separator
}

TEST(Cp1256, LiteralIsConvertedAtCompileTime)
{
    EXPECT_EQ("جمع"_t, Text("\xCC\xE3\xDA"));
    EXPECT_EQ("مثال 2"_t, Cp1256FromUtf8("مثال 2"));
    EXPECT_EQ("Max 1"_t, Text("Max 1"));
    EXPECT_EQ(""_t, Text());
    EXPECT_EQ("a\0b"_t, Text("a\0b", 3)); // an inner code 0 is kept
    // Four Arabic letters take eight bytes in UTF-8 but four in the code page. A wrong size stops
    // the build.
    static_assert(cp1256_detail::ConvertLiteral<"سلام">().size == 4);
}

TEST(Cp1256, RunTimeConversionNamesTheMissingCharacter)
{
    try {
        Cp1256FromUtf8("straße");
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("U+00DF"), std::string::npos) << e.what();
    }
    EXPECT_THROW(Cp1256FromUtf8("1\u066B5"), std::invalid_argument);
}

TEST(Cp1256, MalformedUtf8IsRejected)
{
    // In order: a lead byte with nothing after it, a lead byte followed by a plain "(", an
    // overlong form of "/", an encoded surrogate (U+D800), and a byte that can't occur in UTF-8.
    for (const char* bad : {"\xC3", "\xC3\x28", "\xC0\xAF", "\xED\xA0\x80", "\xFF"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Cp1256FromUtf8(bad), std::invalid_argument);
    }
}

} // namespace

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "runtime/textops.h"

#include "runtime/cp1256.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Table-driven checks of the text operations through their public functions. Where a test has a
// table, its loop runs each row through the function and compares the outcome with the row's
// expected text or position, and SCOPED_TRACE puts the row's inputs into a failure message. The
// rows concentrate on edges: the empty text, positions before and after it, counts of zero or
// below, and kMin and kMax, where careless index arithmetic would overflow.
constexpr Integer kMax = std::numeric_limits<Integer>::max();
constexpr Integer kMin = std::numeric_limits<Integer>::min();

TEST(TextOps, TrimRemovesControlCharactersAndSpacesOnly)
{
    struct Case {
        Text text, both, left, right;
    };
    // The third row passes its byte count because it starts with a zero byte: built from the
    // literal alone, the Text would end there and be empty. The all-blank row makes the scans from
    // both ends cover the whole text.
    const Case cases[] = {
        {" ab ", "ab", "ab ", " ab"},
        {" GHIJKL", "GHIJKL", "GHIJKL", " GHIJKL"},
        {Text("\0\t\x01x y\r\n", 8), "x y", "x y\r\n", Text("\0\t\x01x y", 6)},
        {"   ", "", "", ""},
        {"", "", "", ""},
        {"\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0"}, // code 160 is kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Trim(c.text), c.both);
        EXPECT_EQ(TrimLeft(c.text), c.left);
        EXPECT_EQ(TrimRight(c.text), c.right);
    }
}

TEST(TextOps, CaseChangesOnlyLatinLetters)
{
    EXPECT_EQ(UpperCase("abcDEF"), "ABCDEF");
    EXPECT_EQ(LowerCase("ABCdef"), "abcdef");
    EXPECT_EQ(UpperCase(" ab "), " AB ");
    // The signs here are the direct neighbours of the letter ranges: @ and [ enclose A to Z, ` and
    // { enclose a to z. A range check wrong by one would change one of them.
    EXPECT_EQ(UpperCase("z@[`{09"), "Z@[`{09");
    EXPECT_EQ(LowerCase("Z@[`{09"), "z@[`{09");
    const Text arabic = "سلام àé"_t;
    EXPECT_EQ(UpperCase(arabic), arabic);
    EXPECT_EQ(LowerCase(arabic), arabic);
}

TEST(TextOps, LengthCountsBytes)
{
    EXPECT_EQ(Length("ABCDEF"), 6);
    EXPECT_EQ(Length(" ab "), 4);
    EXPECT_EQ(Length(""), 0);
    // Four letters give 4 only with one byte each; the same word in UTF-8 takes 8 bytes.
    EXPECT_EQ(Length("سلام"_t), 4);
}

TEST(TextOps, CopyClampsToTheText)
{
    struct Case {
        Text s;
        Integer index, count;
        Text result;
    };
    const Case cases[] = {
        {"ABCDEF", 2, 3, "BCD"}, {" ab ", 2, 3, "ab "},  {"ABC", 2, 3, "BC"},
        {"A", 2, 3, ""},         {"", 1, 1, ""},         {"ABC", 0, 2, "AB"},
        {"ABC", -5, 2, "AB"},    {"ABC", kMin, 2, "AB"}, {"ABC", 4, 1, ""},
        {"ABC", kMax, kMax, ""}, {"ABC", 2, 0, ""},      {"ABC", 2, -1, ""},
        {"ABC", 2, kMax, "BC"},  {"ABC", 3, 1, "C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.s << " " << c.index << " " << c.count);
        EXPECT_EQ(Copy(c.s, c.index, c.count), c.result);
    }
}

TEST(TextOps, InsertClampsThePosition)
{
    struct Case {
        Text source, s;
        Integer index;
        Text result;
    };
    // Row one: index 3 is offset 2, so GH stays in front and IJKL follows the inserted text. Row
    // two: index 3 is beyond the end of G and is clamped to 2, which appends.
    const Case cases[] = {
        {"ABCDEF", "GHIJKL", 3, "GHABCDEFIJKL"},
        {"A", "G", 3, "GA"},
        {"X", "", 3, "X"},
        {"", "GH", 3, "GH"},
        {"X", "AB", 0, "XAB"},
        {"X", "AB", kMin, "XAB"},
        {"X", "AB", 1, "XAB"},
        {"X", "AB", 3, "ABX"},
        {"X", "AB", kMax, "ABX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.source << " into " << c.s << " at " << c.index);
        Text s = c.s;
        Insert(c.source, s, c.index);
        EXPECT_EQ(s, c.result);
    }
}

TEST(TextOps, DeleteLeavesPositionsOutsideTheTextAlone)
{
    struct Case {
        Text s;
        Integer index, count;
        Text result;
    };
    // Unlike Copy, Delete does not pull a low index up to 1: index 0 with count 2 leaves ABC
    // whole, where Copy returns AB.
    const Case cases[] = {
        {"ABCDEF", 3, 2, "ABEF"}, {"ABC", 3, 2, "AB"},   {"AB", 3, 2, "AB"},
        {"A", 3, 2, "A"},         {"ABC", 0, 2, "ABC"},  {"ABC", kMin, 2, "ABC"},
        {"ABC", 1, 0, "ABC"},     {"ABC", 1, -1, "ABC"}, {"ABC", 2, kMax, "A"},
        {"ABC", 1, 3, ""},        {"", 1, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.s << " " << c.index << " " << c.count);
        Text s = c.s;
        Delete(s, c.index, c.count);
        EXPECT_EQ(s, c.result);
    }
}

TEST(TextOps, PosFindsTheFirstOccurrence)
{
    struct Case {
        Text sub, s;
        Integer pos;
    };
    const Case cases[] = {
        {"IJ", "GHIJKL", 3},
        {"ABCDEF", "GHIJKL", 0},
        {"NA", "BANANA", 3},
        {"B", "BANANA", 1},
        {"BANANA", "BANANA", 1},
        {"BANANAS", "BANANA", 0},
        {"", "BANANA", 0},
        {"A", "", 0},
        {"", "", 0},
        {"a", "BANANA", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sub << " in " << c.s);
        EXPECT_EQ(Pos(c.sub, c.s), c.pos);
    }
}

TEST(TextOps, StringOfChar)
{
    EXPECT_EQ(StringOfChar('*', 3), "***");
    EXPECT_EQ(StringOfChar('*', 0), "");
    EXPECT_EQ(StringOfChar('*', -2), "");
}

} // namespace

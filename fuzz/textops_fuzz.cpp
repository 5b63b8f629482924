// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// The text routines on any texts, with positions and counts mostly at the edges of the text and
// of the 32-bit range: each gives what a plain reading of its rule gives, clamping every
// position and count to the text, and never reads or writes outside it.

#include "fuzz_check.h"

#include "runtime/textops.h"

#include <algorithm>

namespace {

using I64 = std::int64_t;

bool Blank(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

Text ExpectedCopy(const Text& s, I64 index, I64 count)
{
    const I64 n = static_cast<I64>(s.size());
    const I64 from = std::max<I64>(index, 1);
    const I64 to = std::min<I64>(n, from + count - 1); // last position taken
    Text out;
    for (I64 i = from; i <= to; ++i)
        out += s[static_cast<std::size_t>(i - 1)];
    return out;
}

Text ExpectedInsert(const Text& source, const Text& s, I64 index)
{
    const I64 n = static_cast<I64>(s.size());
    const I64 at = std::min<I64>(std::max<I64>(index, 1), n + 1);
    return ExpectedCopy(s, 1, at - 1) + source + ExpectedCopy(s, at, n);
}

Text ExpectedDelete(const Text& s, I64 index, I64 count)
{
    const I64 n = static_cast<I64>(s.size());
    if (index < 1 || index > n || count < 1)
        return s;
    return ExpectedCopy(s, 1, index - 1) + ExpectedCopy(s, index + count, n);
}

I64 ExpectedPos(const Text& sub, const Text& s)
{
    if (sub.empty())
        return 0;
    for (std::size_t i = 0; i + sub.size() <= s.size(); ++i)
        if (std::equal(sub.begin(), sub.end(), s.begin() + static_cast<std::ptrdiff_t>(i)))
            return static_cast<I64>(i) + 1;
    return 0;
}

Text ExpectedTrim(const Text& s, bool left, bool right)
{
    std::size_t from = 0, to = s.size();
    while (left && from < to && Blank(s[from]))
        ++from;
    while (right && to > from && Blank(s[to - 1]))
        --to;
    return s.substr(from, to - from);
}

Text ExpectedCase(const Text& s, bool upper)
{
    Text out;
    for (const char c : s) {
        if (upper && c >= 'a' && c <= 'z')
            out += static_cast<char>(c - 32);
        else if (!upper && c >= 'A' && c <= 'Z')
            out += static_cast<char>(c + 32);
        else
            out += c;
    }
    return out;
}

std::string Case(const char* what, const Text& s, std::int32_t a, std::int32_t b)
{
    return std::string(what) + " [" + s + "] " + std::to_string(a) + " " + std::to_string(b);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    // The texts come from the front of the input, the numbers from its back.
    const Text sub = in.ConsumeRandomLengthString(16);
    const Text s = in.ConsumeRandomLengthString();
    const auto n = static_cast<std::int32_t>(s.size());
    const std::int32_t index = EdgeInteger(in, n);
    const std::int32_t count = EdgeInteger(in, n);
    const char c = in.ConsumeIntegral<char>();

    REQUIRE(Length(s) == n, s);
    REQUIRE(Copy(s, index, count) == ExpectedCopy(s, index, count), Case("Copy", s, index, count));

    Text inserted = s;
    Insert(sub, inserted, index);
    REQUIRE(inserted == ExpectedInsert(sub, s, index), Case("Insert", s, index, 0) + " " + sub);

    Text deleted = s;
    Delete(deleted, index, count);
    REQUIRE(deleted == ExpectedDelete(s, index, count), Case("Delete", s, index, count));

    REQUIRE(Pos(sub, s) == ExpectedPos(sub, s), "Pos [" + sub + "] in [" + s + "]");
    REQUIRE(Trim(s) == ExpectedTrim(s, true, true), "Trim [" + s + "]");
    REQUIRE(TrimLeft(s) == ExpectedTrim(s, true, false), "TrimLeft [" + s + "]");
    REQUIRE(TrimRight(s) == ExpectedTrim(s, false, true), "TrimRight [" + s + "]");
    REQUIRE(UpperCase(s) == ExpectedCase(s, true), "UpperCase [" + s + "]");
    REQUIRE(LowerCase(s) == ExpectedCase(s, false), "LowerCase [" + s + "]");

    // Counts at the 32-bit edge are real allocations; the edge below 1 is what can go wrong.
    if (count <= 4096) {
        const Text chars = StringOfChar(c, count);
        REQUIRE(chars == Text(static_cast<std::size_t>(std::max(count, 0)), c),
                Case("StringOfChar", Text(1, c), count, 0));
    }
    return 0;
}

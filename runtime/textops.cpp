// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "runtime/textops.h"

#include <algorithm>
#include <cstdint>

namespace {

// Implements the text operations on std::string, translating between the callers' positions from 1
// and the string's offsets from 0. The trimming functions share two scans, one for the first kept
// byte and one for the end of the kept part; the others check or clamp their arguments before any
// subtraction or cast to an unsigned size.
bool IsBlank(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

std::size_t FirstKept(const Text& s)
{
    std::size_t i = 0;
    while (i < s.size() && IsBlank(s[i]))
        ++i;
    return i;
}

std::size_t EndKept(const Text& s)
{
    std::size_t end = s.size();
    while (end > 0 && IsBlank(s[end - 1]))
        --end;
    return end;
}

} // namespace

Integer Length(const Text& s)
{
    return static_cast<Integer>(s.size());
}

Text Trim(const Text& s)
{
    const std::size_t first = FirstKept(s);
    // In an all-blank text the first scan stops at the size and the second at 0, so the
    // subtraction would wrap; that case returns early.
    return first == s.size() ? Text() : s.substr(first, EndKept(s) - first);
}

Text TrimLeft(const Text& s)
{
    return s.substr(FirstKept(s));
}
Text TrimRight(const Text& s)
{
    return s.substr(0, EndKept(s));
}

Text UpperCase(const Text& s)
{
    Text out = s;
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

Text LowerCase(const Text& s)
{
    Text out = s;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

Text Copy(const Text& s, Integer index, Integer count)
{
    const std::int64_t start = std::max<std::int64_t>(index, 1);
    if (start > Length(s) || count < 1)
        return Text();
    // substr cuts the count to what remains, so index plus count is never computed and cannot
    // overflow.
    return s.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(count));
}

void Insert(const Text& source, Text& s, Integer index)
{
    const Integer at = std::clamp<Integer>(index, 1, Length(s) + 1);
    s.insert(static_cast<std::size_t>(at - 1), source);
}

void Delete(Text& s, Integer index, Integer count)
{
    if (index < 1 || index > Length(s) || count < 1)
        return;
    s.erase(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(count));
}

Integer Pos(const Text& sub, const Text& s)
{
    // find reports an empty sub at offset 0, which would come out as position 1.
    if (sub.empty())
        return 0;
    const std::size_t at = s.find(sub);
    return at == Text::npos ? 0 : static_cast<Integer>(at + 1);
}

Text StringOfChar(char c, Integer count)
{
    return count < 1 ? Text() : Text(static_cast<std::size_t>(count), c);
}

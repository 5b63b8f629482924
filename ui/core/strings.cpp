// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "ui/core/strings.h"

#include "runtime/convert.h"

// Keeps an ordered list of texts: Insert and Delete check the index, change items_ and then call a
// hook, while Add and Assign go through Insert.
void TStrings::Check(Integer index, Integer last) const
{
    if (index < 0 || index > last)
        throw EStringListError("List index out of bounds (" + IntToStr(index) + ")");
}

const Text& TStrings::Strings(Integer index) const
{
    // In an empty list the last index is -1, so even 0 raises.
    Check(index, Count() - 1);
    return items_[static_cast<size_t>(index)];
}

Integer TStrings::Add(const Text& s)
{
    const Integer index = PlaceOf(s);
    Insert(index, s);
    return index;
}

void TStrings::Insert(Integer index, const Text& s)
{
    // Count() itself is allowed, which lets a text go after the last one.
    Check(index, Count());
    items_.insert(items_.begin() + index, s);
    Inserted(index);
}

void TStrings::Delete(Integer index)
{
    Check(index, Count() - 1);
    items_.erase(items_.begin() + index);
    Deleted(index);
}

void TStrings::Clear()
{
    // An already empty list makes no Cleared call.
    if (items_.empty())
        return;
    items_.clear();
    Cleared();
}

Integer TStrings::IndexOf(const Text& s) const
{
    for (Integer i = 0; i < Count(); ++i)
        if (items_[static_cast<size_t>(i)] == s)
            return i;
    return -1;
}

void TStrings::Assign(const std::vector<Text>& items)
{
    Clear();
    // PlaceOf picks each position, so a list with its own order may differ from items.
    for (const Text& s : items)
        Add(s);
}

Integer TStrings::SortedPlace(const Text& s, bool (*before)(const Text&, const Text&)) const
{
    Integer place = Count();
    // Scans back from the end: 3 into 1, 3, 5 stops at place 2, after its equal.
    while (place > 0 && before(s, Strings(place - 1)))
        --place;
    return place;
}

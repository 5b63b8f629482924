// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// TStrings: an ordered list of texts, such as the items of a list box. The control that shows
// the list derives from it and mirrors each change into its widget.
#include <vector>

#include "runtime/errors.h"
#include "runtime/types.h"

// An index outside the list: "List index out of bounds (5)".
class EStringListError : public Exception {
  public:
    using Exception::Exception;
};

class TStrings {
  public:
    virtual ~TStrings() = default;
    TStrings() = default;
    TStrings(const TStrings&) = delete;
    TStrings& operator=(const TStrings&) = delete;

    Integer Count() const { return static_cast<Integer>(items_.size()); }
    // The text at a position counted from 0; raises EStringListError outside the list.
    const Text& Strings(Integer index) const;
    const Text& operator[](Integer index) const { return Strings(index); }
    // Appends a text and returns its position.
    Integer Add(const Text& s);
    void Insert(Integer index, const Text& s);
    void Delete(Integer index);
    void Clear();
    // The position of the first text equal to s, byte for byte, or -1.
    Integer IndexOf(const Text& s) const;
    // Replaces the whole list, as a stored description does.
    void Assign(const std::vector<Text>& items);

  protected:
    // Where Add puts a new text: at the end, unless the list keeps an order of its own.
    virtual Integer PlaceOf(const Text& /*s*/) const { return Count(); }
    // Where a text goes in a list kept in the order `before` gives: after its equals.
    Integer SortedPlace(const Text& s, bool (*before)(const Text&, const Text&)) const;
    // Hooks for the control that shows the list; called after the list has changed.
    virtual void Inserted(Integer /*index*/) {}
    virtual void Deleted(Integer /*index*/) {}
    virtual void Cleared() {}

  private:
    void Check(Integer index, Integer last) const;

    std::vector<Text> items_;
};

// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/types.h"

// Text operations on Windows-1256 texts; positions count from 1, and positions and counts
// outside the text are clamped to it.

Integer Length(const Text& s);

// Remove every character of code 0 to 32 at both ends, the start only, or the end only.
Text Trim(const Text& s);
Text TrimLeft(const Text& s);
Text TrimRight(const Text& s);

// Only the 26 Latin letters change; Arabic letters and everything else stay.
Text UpperCase(const Text& s);
Text LowerCase(const Text& s);

// Up to count characters from index; an index below 1 counts as 1, one beyond the text or a
// count below 1 gives the empty text.
Text Copy(const Text& s, Integer index, Integer count);

// Inserts source so that it begins at index, clamped to 1..Length(s) + 1.
void Insert(const Text& source, Text& s, Integer index);

// Removes up to count characters from index; an index outside 1..Length(s) removes nothing.
void Delete(Text& s, Integer index, Integer count);

// 1-based position of the first occurrence of sub in s; 0 when there is none or sub is empty.
Integer Pos(const Text& sub, const Text& s);

// count copies of c; none for a count below 1.
Text StringOfChar(char c, Integer count);

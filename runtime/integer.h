// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/types.h"

// 32-bit two's-complement arithmetic that wraps around, as the lessons' integers do.
Integer WrappingAdd(Integer a, Integer b);
Integer WrappingSub(Integer a, Integer b);
Integer WrappingMul(Integer a, Integer b);
Integer WrappingNeg(Integer a);
Int64 WrappingMul64(Int64 a, Int64 b);

// Truncating division and its remainder (sign of a). b == 0 raises EDivByZero;
// -2147483648 by -1 does not fit and raises EIntOverflow.
Integer IntDiv(Integer a, Integer b);
Integer IntMod(Integer a, Integer b);

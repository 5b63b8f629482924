// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/types.h"

// Real arithmetic at extended precision raises its error at the operation itself: RealAdd,
// RealSub, RealMul and RealDiv, declared in runtime/types.h behind the + - * / of Extended and
// Double, raise EInvalidOp for a NaN result (0/0, inf - inf, 0 * inf), EZeroDivide for x/0 with
// x != 0, EOverflow for an infinite result of finite operands.

// Rounds to the nearest 64-bit real, as storing into a Double does; a finite value beyond its
// range raises EOverflow.
Double StoreDouble(Extended value);

// Extended precision, round to nearest, all exceptions masked. Errors come from the checks
// above, never from hardware traps, which would bring down the window library.
void SetFloatingPointEnvironment();

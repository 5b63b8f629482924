// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/types.h"

// The run-time library's ordinal and mathematical routines. Reals are computed at extended
// precision; a failure raises its error at once (EInvalidOp, EZeroDivide, EOverflow), and a
// result too small for the extended range becomes 0 without one.

// Ordinal functions on characters (Windows-1256 codes 0 to 255, wrapping at both ends) and
// integers.
Integer Ord(char c);
char Chr(Integer code); // the character of the code's lowest 8 bits
char Succ(char c);
char Pred(char c);
bool Odd(Integer value);

// Nearest whole number, ties to the even neighbour, and the whole part toward zero, both as
// 64-bit integers; a whole part outside the 64-bit range raises EInvalidOp.
Int64 Round(Extended x);
Int64 Trunc(Extended x);

// Whole part toward zero as a real, and what is left of x (with the sign of x).
Extended Int(Extended x);
Extended Frac(Extended x);
Extended Abs(Extended x);
Extended Sqr(Extended x);

// e to the x: x * log2(e) split into the nearest whole n and f = t - n, then 2^f formed as
// (2^f - 1) + 1 and scaled by 2^n.
Extended Exp(Extended x);

// Natural logarithm: 0 raises EZeroDivide, a negative number EInvalidOp.
Extended Ln(Extended x);

// base to the exponent, in this order: exponent 0 gives 1; base 0 with a positive exponent
// gives 0; a whole exponent up to 2147483647 in size is taken by repeated squaring (and 1 is
// divided by the result for a negative one); anything else is Exp(exponent * Ln(base)).
Extended Power(Extended base, Extended exponent);

// Square root; a negative number raises EInvalidOp (negative zero gives itself).
Extended Sqrt(Extended x);

// Sine and cosine of radians; a magnitude of 2^63 or more gives 0.
Extended Sin(Extended x);
Extended Cos(Extended x);

// Pi at extended precision.
Extended Pi();

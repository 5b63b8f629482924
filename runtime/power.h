#pragma once

#include "runtime/types.h"

// base raised to a real exponent at extended precision, with the errors of checked arithmetic:
// EInvalidOp where there is no real result (a negative base with a fractional exponent),
// EZeroDivide for 0 raised to a negative exponent, EOverflow beyond the extended range.
Extended Power(Extended base, Extended exponent);

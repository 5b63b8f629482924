// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "runtime/real.h"

#include "runtime/errors.h"

#include <cfenv>
#include <cmath>

#if defined(__x86_64__) || defined(__i386__)
#include <fpu_control.h>
#endif

namespace {

long double Checked(long double result, long double a, long double b)
{
    // A NaN operand ends here too, as does infinity minus infinity.
    if (std::isnan(result))
        throw EInvalidOp();
    // Infinity counts as overflow only when it arises from finite operands; an infinite operand
    // may pass its infinity on.
    if (std::isinf(result) && std::isfinite(a) && std::isfinite(b))
        throw EOverflow();
    return result;
}

} // namespace

Extended RealAdd(Extended a, Extended b)
{
    const long double x = a, y = b;
    return Checked(x + y, x, y);
}
Extended RealSub(Extended a, Extended b)
{
    const long double x = a, y = b;
    return Checked(x - y, x, y);
}
Extended RealMul(Extended a, Extended b)
{
    const long double x = a, y = b;
    return Checked(x * y, x, y);
}

Extended RealDiv(Extended a, Extended b)
{
    const long double x = a, y = b;
    // Zero divisors are sorted out before dividing, because Checked would report 1 / 0 as
    // EOverflow.
    if (y == 0) {
        if (x == 0 || std::isnan(x))
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return Checked(x / y, x, y);
}

Double::Double(Extended value)
{
    const long double wide = value;
    value_ = static_cast<double>(wide);
    // A finite value such as 1E400 fits the x87 extended range but becomes infinity as a double.
    // Infinity and NaN are stored as they are, and values too small raise nothing.
    if (std::isinf(value_) && std::isfinite(wide))
        throw EOverflow();
}

Double StoreDouble(Extended value)
{
    return Double(value);
}

void SetFloatingPointEnvironment()
{
    std::fesetround(FE_TONEAREST);
    std::feclearexcept(FE_ALL_EXCEPT);
#if defined(__x86_64__) || defined(__i386__)
    fpu_control_t cw;
    _FPU_GETCW(cw);
    // The precision field is cleared before it is set, so that no bits of the old setting remain.
    cw = (cw & ~(_FPU_EXTENDED | _FPU_DOUBLE | _FPU_SINGLE)) | _FPU_EXTENDED;
    // Masked exceptions make x87 operations deliver NaN or infinity instead of trapping, and
    // Checked relies on seeing those results.
    cw |= _FPU_MASK_IM | _FPU_MASK_DM | _FPU_MASK_ZM | _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM;
    _FPU_SETCW(cw);
#endif
}

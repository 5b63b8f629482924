#include "runtime/real.h"

#include "runtime/errors.h"

#include <cfenv>
#include <cmath>

#if defined(__x86_64__) || defined(__i386__)
#include <fpu_control.h>
#endif

namespace {

Extended Checked(Extended result, Extended a, Extended b)
{
    if (std::isnan(result))
        throw EInvalidOp();
    if (std::isinf(result) && std::isfinite(a) && std::isfinite(b))
        throw EOverflow();
    return result;
}

} // namespace

Extended RealAdd(Extended a, Extended b)
{
    return Checked(a + b, a, b);
}
Extended RealSub(Extended a, Extended b)
{
    return Checked(a - b, a, b);
}
Extended RealMul(Extended a, Extended b)
{
    return Checked(a * b, a, b);
}

Extended RealDiv(Extended a, Extended b)
{
    if (b == 0) {
        if (a == 0 || std::isnan(a))
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return Checked(a / b, a, b);
}

Double StoreDouble(Extended value)
{
    const auto stored = static_cast<Double>(value);
    if (std::isinf(stored) && std::isfinite(value))
        throw EOverflow();
    return stored;
}

void SetFloatingPointEnvironment()
{
    std::fesetround(FE_TONEAREST);
    std::feclearexcept(FE_ALL_EXCEPT);
#if defined(__x86_64__) || defined(__i386__)
    fpu_control_t cw;
    _FPU_GETCW(cw);
    cw = (cw & ~(_FPU_EXTENDED | _FPU_DOUBLE | _FPU_SINGLE)) | _FPU_EXTENDED;
    cw |= _FPU_MASK_IM | _FPU_MASK_DM | _FPU_MASK_ZM | _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM;
    _FPU_SETCW(cw);
#endif
}

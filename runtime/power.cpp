/*
 * Computes a power with std::pow and raises an error when ordinary operands give NaN or infinity;
 * NaN operands pass through unchecked.
 */
#include "runtime/power.h"

#include "runtime/errors.h"

#include <cmath>

Extended Power(Extended base, Extended exponent) {
    const Extended result = std::pow(base, exponent);
    if (std::isnan(result) && !std::isnan(base) && !std::isnan(exponent))
        throw EInvalidOp();
    if (std::isinf(result) && std::isfinite(base) && std::isfinite(exponent)) {
        // With finite operands, a zero base gives infinity only for a negative exponent.
        if (base == 0)
            throw EZeroDivide();
        throw EOverflow();
    }
    return result;
}

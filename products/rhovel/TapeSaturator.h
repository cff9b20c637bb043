#pragma once

#include "core/dsp/QuadHalves.h"

namespace TarnLib {

// |x| in every lane: the sign bits cleared, as std::fabs does.
__attribute__((always_inline)) inline DoubleQuad absolute(DoubleQuad x)
{
    typedef long long Bits __attribute__((vector_size(32)));
    constexpr long long kMagnitude = 0x7fffffffffffffffLL;
    return reinterpret_cast<DoubleQuad>(reinterpret_cast<Bits>(x) &
                                         Bits {kMagnitude, kMagnitude, kMagnitude, kMagnitude});
}

// The tape stage's soft saturator: an odd rational curve close to tanh, slope 1.00427 at 0,
// approaching +-1.00808 for large inputs. `Value` is double, DoublePair or DoubleQuad (the
// saturators of the age stage and of the slew limiter in one value, the age stage's pair low).
template <typename Value>
__attribute__((always_inline)) inline Value saturate(Value x)
{
    const Value ax = absolute(x);
    const Value x2 = x * x;
    return x * (0.821226666969744 * ax * x2 + 0.893229853513558 * x2 + 2.45550750702956 * ax + 2.45550750702956) /
           (absolute(0.814642734961073 * x * ax + x) * (x2 + 2.44506634652299) + 2.44506634652299);
}

} // namespace TarnLib

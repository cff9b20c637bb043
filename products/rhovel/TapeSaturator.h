#pragma once

#include "core/dsp/ChannelLanes.h"

namespace TarnLib {

// Two channel pairs side by side: the tape stage runs the saturators of its age stage and of its
// slew limiter in one value, the age stage's pair in the low half. Each lane is rounded exactly
// as the same operation on one double; without AVX each half is one SSE2 register.
typedef double DoublePairs __attribute__((vector_size(32)));

// The two pairs joined, and each half of a joined value.
__attribute__((always_inline)) inline DoublePairs joined(DoublePair low, DoublePair high)
{
    return __builtin_shufflevector(low, high, 0, 1, 2, 3);
}
__attribute__((always_inline)) inline DoublePair lowHalf(DoublePairs x)
{
    return __builtin_shufflevector(x, x, 0, 1);
}
__attribute__((always_inline)) inline DoublePair highHalf(DoublePairs x)
{
    return __builtin_shufflevector(x, x, 2, 3);
}

// |x| in every lane: the sign bits cleared, as std::fabs does.
__attribute__((always_inline)) inline DoublePairs absolute(DoublePairs x)
{
    typedef long long Bits __attribute__((vector_size(32)));
    constexpr long long kMagnitude = 0x7fffffffffffffffLL;
    return reinterpret_cast<DoublePairs>(reinterpret_cast<Bits>(x) &
                                         Bits {kMagnitude, kMagnitude, kMagnitude, kMagnitude});
}

// The tape stage's soft saturator: an odd rational curve close to tanh, slope 1.00427 at 0,
// approaching +-1.00808 for large inputs. `Value` is double, DoublePair or DoublePairs.
template <typename Value>
__attribute__((always_inline)) inline Value saturate(Value x)
{
    const Value ax = absolute(x);
    const Value x2 = x * x;
    return x * (0.821226666969744 * ax * x2 + 0.893229853513558 * x2 + 2.45550750702956 * ax + 2.45550750702956) /
           (absolute(0.814642734961073 * x * ax + x) * (x2 + 2.44506634652299) + 2.44506634652299);
}

} // namespace TarnLib

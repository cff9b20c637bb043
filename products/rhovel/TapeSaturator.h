#pragma once

#include "core/dsp/ChannelLanes.h"

namespace TarnLib {

// The tape stage's soft saturator: an odd rational curve close to tanh, slope 1.00427 at 0,
// approaching +-1.00808 for large inputs. `Value` is double or DoublePair.
template <typename Value>
__attribute__((always_inline)) inline Value saturate(Value x)
{
    const Value ax = absolute(x);
    const Value x2 = x * x;
    return x * (0.821226666969744 * ax * x2 + 0.893229853513558 * x2 + 2.45550750702956 * ax + 2.45550750702956) /
           (absolute(0.814642734961073 * x * ax + x) * (x2 + 2.44506634652299) + 2.44506634652299);
}

} // namespace TarnLib

#pragma once

#include "core/dsp/ChannelLanes.h"

namespace TarnLib {

// Two DoublePairs joined into a DoubleQuad, and each half of a joined value. Kept apart from
// ChannelLanes.h since functions that return 256-bit vectors want -Wno-psabi where they are
// compiled without AVX.
__attribute__((always_inline)) inline DoubleQuad joined(DoublePair low, DoublePair high)
{
    return __builtin_shufflevector(low, high, 0, 1, 2, 3);
}
__attribute__((always_inline)) inline DoublePair lowHalf(DoubleQuad x)
{
    return __builtin_shufflevector(x, x, 0, 1);
}
__attribute__((always_inline)) inline DoublePair highHalf(DoubleQuad x)
{
    return __builtin_shufflevector(x, x, 2, 3);
}

} // namespace TarnLib

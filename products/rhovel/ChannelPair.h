#pragma once

#include "pluginterfaces/base/ftypes.h"

#include <cmath>

namespace TarnLib {

// The two channels' values side by side, channel c in lane c, so that one SSE2 instruction takes
// a step of both channels' recursions with the rounding of two scalar steps.
typedef double ChannelPair __attribute__((vector_size(16)));

// The value in both lanes.
inline ChannelPair bothChannels(double x)
{
    return ChannelPair {x, x};
}

// |x|, lane by lane: the sign bits cleared, as std::fabs does.
__attribute__((always_inline)) inline ChannelPair absolute(ChannelPair x)
{
    typedef long long Bits __attribute__((vector_size(16)));
    constexpr long long kMagnitude = 0x7fffffffffffffffLL;
    return reinterpret_cast<ChannelPair>(reinterpret_cast<Bits>(x) & Bits {kMagnitude, kMagnitude});
}
__attribute__((always_inline)) inline double absolute(double x)
{
    return std::fabs(x);
}

// The lanes of channels 0 .. channels - 1 (1 or 2) from read(channel); a lane without a channel
// holds 0.
template <typename Read>
ChannelPair readChannels(Steinberg::int32 channels, Read read)
{
    return ChannelPair {read(0), channels > 1 ? read(1) : 0.0};
}

// Hands the lanes of channels 0 .. channels - 1 (1 or 2) to write(channel, value).
template <typename Write>
void writeChannels(Steinberg::int32 channels, ChannelPair x, Write write)
{
    write(0, x[0]);
    if (channels > 1)
        write(1, x[1]);
}

// One step of both channels through a second-order section in transposed direct form II, with
// the arithmetic of processBiquad: `coefficients` holds b0, b1, a1, b2, a2 in both lanes and
// `state` the section's states s1, s2.
__attribute__((always_inline)) inline ChannelPair processBiquad(const ChannelPair* coefficients, ChannelPair x,
                                                                ChannelPair* state)
{
    const ChannelPair y = coefficients[0] * x + state[0];
    state[0] = coefficients[1] * x - coefficients[2] * y + state[1];
    state[1] = coefficients[3] * x - coefficients[4] * y;
    return y;
}

} // namespace TarnLib

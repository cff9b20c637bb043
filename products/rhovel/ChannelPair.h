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

// sin x lane by lane for |x| below a few thousand, within two units in the last place: x less
// the nearest multiple q of pi/2 (pi/2 in two parts, so that q times the first is exact) leaves
// |r| <= pi/4, whose sine or cosine the Taylor series gives to below half a unit; q mod 4 picks
// which, and the sign.
inline ChannelPair sine(ChannelPair x)
{
    typedef long long Bits __attribute__((vector_size(16)));
    constexpr double kTwoOverPi = 0.63661977236758134308;
    constexpr double kPiOver2High = 1.57079632673412561417;  // the first 33 bits of pi/2
    constexpr double kPiOver2Low = 6.07710050650619224932e-11; // pi/2 less kPiOver2High
    constexpr double kRoundingShift = 6755399441055744.0;      // 1.5 * 2^52: adding it rounds to an integer
    const ChannelPair shifted = x * kTwoOverPi + kRoundingShift;
    const ChannelPair q = shifted - kRoundingShift;
    const Bits quadrant = reinterpret_cast<Bits>(shifted) & 3;
    const ChannelPair r = (x - q * kPiOver2High) - q * kPiOver2Low;
    const ChannelPair r2 = r * r;
    const ChannelPair sinR =
        r + r * r2 *
                (-1.0 / 6 +
                 r2 * (1.0 / 120 +
                       r2 * (-1.0 / 5040 +
                             r2 * (1.0 / 362880 +
                                   r2 * (-1.0 / 39916800 +
                                         r2 * (1.0 / 6227020800 +
                                               r2 * (-1.0 / 1307674368000 + r2 * (1.0 / 355687428096000))))))));
    const ChannelPair cosR =
        1.0 + r2 * (-0.5 +
                    r2 * (1.0 / 24 +
                          r2 * (-1.0 / 720 +
                                r2 * (1.0 / 40320 +
                                      r2 * (-1.0 / 3628800 +
                                            r2 * (1.0 / 479001600 +
                                                  r2 * (-1.0 / 87178291200 + r2 * (1.0 / 20922789888000))))))));
    const ChannelPair magnitude = (quadrant & 1) != 0 ? cosR : sinR;
    const Bits negative = reinterpret_cast<Bits>((quadrant & 2) != 0) & static_cast<long long>(0x8000000000000000ULL);
    return reinterpret_cast<ChannelPair>(reinterpret_cast<Bits>(magnitude) ^ negative);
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

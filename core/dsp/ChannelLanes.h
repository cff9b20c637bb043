#pragma once

#include "pluginterfaces/base/ftypes.h"

#include <cmath>
#include <emmintrin.h>

namespace TarnLib {

// Two doubles side by side in one SSE2 register, which every x86-64 processor has: a stereo
// stage's two channels, channel c in lane c. Each lane is rounded exactly as the same operation
// on one double, so a stage written once over a lane type gives the scalar results in each lane.
typedef double DoublePair __attribute__((vector_size(16)));

// Four doubles side by side: two DoublePairs joined, the first in the low half. AVX2 holds them in
// one register, the base set in two; each lane is rounded exactly as the same operation on one
// double.
typedef double DoubleQuad __attribute__((vector_size(32)));

// The values of a block's C channels side by side: a stereo block's two channels in the lanes of
// a DoublePair, a mono block's channel in a double (and a block without channels, whose lanes are
// never read or written, in a double as well).
template <Steinberg::int32 C>
struct ChannelLanesOf
{
    using Type = double;
};
template <>
struct ChannelLanesOf<2>
{
    using Type = DoublePair;
};
template <Steinberg::int32 C>
using ChannelLanes = typename ChannelLanesOf<C>::Type;

// Lane i of x, read and written.
inline double lane(double x, Steinberg::int32)
{
    return x;
}
inline double lane(DoublePair x, Steinberg::int32 i)
{
    return x[i];
}
inline void setLane(double& x, Steinberg::int32, double value)
{
    x = value;
}
inline void setLane(DoublePair& x, Steinberg::int32 i, double value)
{
    x[i] = value;
}

// x in every lane.
template <typename Lanes>
Lanes inEveryLane(double x);
template <>
inline double inEveryLane<double>(double x)
{
    return x;
}
template <>
inline DoublePair inEveryLane<DoublePair>(double x)
{
    return DoublePair {x, x};
}

// |x| in every lane: the sign bits cleared, as std::fabs does.
__attribute__((always_inline)) inline double absolute(double x)
{
    return std::fabs(x);
}
__attribute__((always_inline)) inline DoublePair absolute(DoublePair x)
{
    typedef long long Bits __attribute__((vector_size(16)));
    constexpr long long kMagnitude = 0x7fffffffffffffffLL;
    return reinterpret_cast<DoublePair>(reinterpret_cast<Bits>(x) & Bits {kMagnitude, kMagnitude});
}

// std::max(x, floor) in every lane: x unless x < floor.
inline DoublePair atLeast(DoublePair x, double floor)
{
    return _mm_max_pd(_mm_set1_pd(floor), x);
}

// Whether every lane of x equals `value`.
inline bool everyLaneEquals(DoublePair x, double value)
{
    return _mm_movemask_pd(_mm_cmpeq_pd(x, _mm_set1_pd(value))) == 3;
}

// The lanes of channels 0 .. channels - 1 (1 or 2) from read(channel); a lane without a channel
// holds 0.
template <typename Read>
DoublePair readChannels(Steinberg::int32 channels, Read read)
{
    return DoublePair {read(0), channels > 1 ? read(1) : 0.0};
}

// Hands the lanes of channels 0 .. channels - 1 (1 or 2) to write(channel, value).
template <typename Write>
void writeChannels(Steinberg::int32 channels, DoublePair x, Write write)
{
    write(0, x[0]);
    if (channels > 1)
        write(1, x[1]);
}

} // namespace TarnLib

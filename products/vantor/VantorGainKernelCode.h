#pragma once

// The body of the gain computer's kernels, included once by each instruction set's source after
// it has declared `Lanes`, the widest vector of doubles of its set. Everything here has internal
// linkage, so that the differently compiled copies never meet at link time.

#include "core/dsp/VectorMath.h"
#include "products/vantor/VantorGainKernels.h"

#include <cmath>

namespace TarnLib {
namespace {

constexpr Steinberg::int32 kLanes = sizeof(Lanes) / sizeof(double);
static_assert(2 * VantorGainKernels::kGroup % kLanes == 0, "a group is a whole number of vectors");

// Gain curve in the natural-log domain of the detector level: a quartic below the knee, a
// straight line of slope -1 above it.
constexpr double kLogFloor = -6.90775527898214; // ln 0.001
constexpr double kKnee = 1.26066533841424;
constexpr double kCurveBelowKnee[5] = {-0.807582024783423, -0.557597017433783, -0.14292004693341, -0.0161224720451309,
                                       -0.000675776866082458};
constexpr double kLineAboveKnee = -0.510717586260443; // its value at L = 0

// The detector's level floor, exp(kLogFloor).
const double kLevelFloor = std::exp(kLogFloor);

Lanes lanesAt(const DoublePair* elements, Steinberg::int32 lane)
{
    return *reinterpret_cast<const Lanes*>(reinterpret_cast<const double*>(elements) + lane);
}

void storeLanes(DoublePair* elements, Steinberg::int32 lane, Lanes x)
{
    *reinterpret_cast<Lanes*>(reinterpret_cast<double*>(elements) + lane) = x;
}

// The two channels of every element exchanged.
template <typename V>
V swapChannels(V x)
{
    if constexpr (sizeof(V) == 16)
        return __builtin_shufflevector(x, x, 1, 0);
    else if constexpr (sizeof(V) == 32)
        return __builtin_shufflevector(x, x, 1, 0, 3, 2);
    else
        return __builtin_shufflevector(x, x, 1, 0, 3, 2, 5, 4, 7, 6);
}

// The detector level each channel's gain follows: its own moved towards the channels' mean, which
// in stereo is the sum of both channels, taken in either order, halved.
template <bool kStereo>
Lanes linkedLevel(Lanes level, Lanes link)
{
    const Lanes mean = kStereo ? (level + swapChannels(level)) * 0.5 : level;
    return level + (mean - level) * link;
}

// The gain curve's polynomial c at L, its powers given.
Lanes quartic(const double* c, Lanes L, Lanes L2, Lanes L3, Lanes L4)
{
    return c[4] * L4 + c[3] * L3 + c[2] * L2 + c[1] * L + c[0];
}

// The gain computer's exponent for the natural log L of a linked detector level (no lower than
// the level floor), before the torque scales it. The line above the knee is the quartic whose
// higher coefficients are 0 and whose linear one is -1: at a finite L above the knee those
// terms are +0 and -L exactly, so the line's one subtraction gives the quartic's value.
Lanes gainExponent(Lanes L)
{
    const Lanes L2 = L * L;
    const Lanes L3 = L2 * L;
    const Lanes L4 = L3 * L;
    const Lanes below = quartic(kCurveBelowKnee, L, L2, L3, L4);
    const Lanes above = kLineAboveKnee - L;
    return L >= kKnee ? above : below;
}

// Three passes over the block, each short enough that many of its elements' chains overlap.
template <bool kStereo>
void runGains(VantorGainBlock& b, Steinberg::int32 count)
{
    for (Steinberg::int32 i = 0; i < 2 * count; i += kLanes) {
        const Lanes level = linkedLevel<kStereo>(lanesAt(b.level, i), lanesAt(b.link, i));
        storeLanes(b.gain, i, VectorMath::log(level < kLevelFloor ? VectorMath::splat<Lanes>(kLevelFloor) : level));
    }
    for (Steinberg::int32 i = 0; i < 2 * count; i += kLanes)
        storeLanes(b.gain, i, VectorMath::exp(gainExponent(lanesAt(b.gain, i)) * lanesAt(b.torque, i)));
    for (Steinberg::int32 i = 0; i < 2 * count; i += kLanes) {
        const Lanes G = lanesAt(b.gain, i);
        const Lanes program = lanesAt(b.program, i);
        storeLanes(b.output, i, G * program + (lanesAt(b.side, i) - G * program) * lanesAt(b.listen, i));
    }
}

void runGainKernel(VantorGainBlock& block, Steinberg::int32 count, bool stereo)
{
    if (stereo)
        runGains<true>(block, count);
    else
        runGains<false>(block, count);
}

const VantorGainKernels kGainKernels {runGainKernel};

} // namespace
} // namespace TarnLib

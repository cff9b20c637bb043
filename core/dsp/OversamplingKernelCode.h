#pragma once

// The body of the oversampling kernels, included once by each instruction set's source and
// compiled there with that set's options, after the source has declared `Lanes`, the widest
// vector of doubles of its set. Everything here has internal linkage, so that the differently
// compiled copies never meet at link time.

#include "core/dsp/OversamplingKernels.h"
#include "core/dsp/ResamplerDesign.h"

namespace TarnLib {
namespace {

using Steinberg::int32;

// Sixteen sums formed side by side, as vectors of consecutive values.
struct SixteenSums
{
    static constexpr int32 kVectors = 16 / (sizeof(Lanes) / sizeof(double));
    Lanes y[kVectors];

    // y = c * x, the first term of each sum.
    void multiply(double c, const double* x)
    {
        const Lanes* xs = reinterpret_cast<const Lanes*>(x);
        for (int32 i = 0; i < kVectors; ++i)
            y[i] = c * xs[i];
    }
    // y += c * x.
    void add(double c, const double* x)
    {
        const Lanes* xs = reinterpret_cast<const Lanes*>(x);
        for (int32 i = 0; i < kVectors; ++i)
            y[i] += c * xs[i];
    }
    void store(double* out) const
    {
        for (int32 i = 0; i < kVectors; ++i)
            reinterpret_cast<Lanes*>(out)[i] = y[i];
    }
};

// One phase of samples n0 .. n0 + 15; each sum starts from 0.
void interpolateGroup(const double* input, const double* row, int32 n0, double* phase)
{
    SixteenSums sums = {};
    for (int32 k = 0; k < kInterpolationTaps; ++k)
        sums.add(row[k], input + n0 - k);
    sums.store(phase + n0);
}

void interpolateBlock(const double* input, const double* rows, int32 factor, int32 count, double* const* phases)
{
    for (int32 p = 0; p < factor; ++p)
        for (int32 n0 = 0; n0 < count; n0 += OversamplingKernels::kInterpolationGroup)
            interpolateGroup(input, rows + p * kInterpolationTaps, n0, phases[p]);
}

// Outputs n0 .. n0 + 15. The value pushed j pushes before sample n is phase s * factor - j of
// sample n - s, s = ceil(j / factor).
template <int32 Factor>
void decimateGroup(const double* const* planes, int32 n0, const double* kernel, double* outputs)
{
    constexpr int32 H = OversamplingKernels::kPlaneHistory;
    constexpr int32 stepsBack = 2 * kResamplerHalfLength; // s of the last tap j = taps - 1
    SixteenSums sums;
    sums.multiply(kernel[0], planes[Factor - 1] + H + n0 - (stepsBack + 1));
    int32 j = 1;
    for (int32 s = 1; s <= stepsBack; ++s)
        for (int32 p = Factor - 1; p >= 0; --p, ++j)
            sums.add(kernel[j], planes[p] + H + n0 - s);
    sums.store(outputs + n0);
}

template <int32 Factor>
void decimateGroups(const double* const* planes, int32 count, const double* kernel, double* outputs)
{
    for (int32 n0 = 0; n0 < count; n0 += OversamplingKernels::kDecimationGroup)
        decimateGroup<Factor>(planes, n0, kernel, outputs);
}

void decimateBlock(const double* const* planes, int32 factor, int32 count, const double* kernel, double* outputs)
{
    if (factor == 4)
        decimateGroups<4>(planes, count, kernel, outputs);
    else if (factor == 2)
        decimateGroups<2>(planes, count, kernel, outputs);
    else
        decimateGroups<1>(planes, count, kernel, outputs);
}

const OversamplingKernels kKernels {interpolateBlock, decimateBlock};

} // namespace
} // namespace TarnLib

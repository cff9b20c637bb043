#pragma once

// The body of the oversampling kernels, included once by each instruction set's source and
// compiled there with that set's options. Everything here has internal linkage, so that the
// differently compiled copies never meet at link time.

#include "core/dsp/OversamplingKernels.h"
#include "core/dsp/ResamplerDesign.h"

namespace TarnLib {
namespace {

using Steinberg::int32;

// Four doubles, loaded and stored at any double boundary.
typedef double Lanes4 __attribute__((vector_size(32), aligned(8), may_alias));

// One phase of samples n0 .. n0 + 15 as four vectors of consecutive samples.
void interpolateGroup(const double* input, const double* row, int32 n0, double* phase)
{
    Lanes4 y0 = {0.0, 0.0, 0.0, 0.0};
    Lanes4 y1 = y0;
    Lanes4 y2 = y0;
    Lanes4 y3 = y0;
    for (int32 k = 0; k < kInterpolationTaps; ++k) {
        const Lanes4 c = {row[k], row[k], row[k], row[k]};
        const Lanes4* x = reinterpret_cast<const Lanes4*>(input + n0 - k);
        y0 += c * x[0];
        y1 += c * x[1];
        y2 += c * x[2];
        y3 += c * x[3];
    }
    Lanes4* out = reinterpret_cast<Lanes4*>(phase + n0);
    out[0] = y0;
    out[1] = y1;
    out[2] = y2;
    out[3] = y3;
}

void interpolateBlock(const double* input, const double* rows, int32 factor, int32 count, double* const* phases)
{
    for (int32 p = 0; p < factor; ++p)
        for (int32 n0 = 0; n0 < count; n0 += OversamplingKernels::kInterpolationGroup)
            interpolateGroup(input, rows + p * kInterpolationTaps, n0, phases[p]);
}

// One group of outputs n0 .. n0 + 15 as four vectors of consecutive outputs; the value pushed
// j pushes before sample n is phase s * factor - j of sample n - s, s = ceil(j / factor).
template <int32 Factor>
void decimateGroup(const double* const* planes, int32 n0, const double* kernel, double* outputs)
{
    constexpr int32 H = OversamplingKernels::kPlaneHistory;
    constexpr int32 stepsBack = 2 * kResamplerHalfLength; // s of the last tap j = taps - 1
    const double* oldest = planes[Factor - 1] + H + n0 - (stepsBack + 1);
    const Lanes4 k0 = {kernel[0], kernel[0], kernel[0], kernel[0]};
    Lanes4 y0 = k0 * reinterpret_cast<const Lanes4*>(oldest)[0];
    Lanes4 y1 = k0 * reinterpret_cast<const Lanes4*>(oldest)[1];
    Lanes4 y2 = k0 * reinterpret_cast<const Lanes4*>(oldest)[2];
    Lanes4 y3 = k0 * reinterpret_cast<const Lanes4*>(oldest)[3];
    int32 j = 1;
    for (int32 s = 1; s <= stepsBack; ++s) {
        for (int32 p = Factor - 1; p >= 0; --p, ++j) {
            const Lanes4* d = reinterpret_cast<const Lanes4*>(planes[p] + H + n0 - s);
            const Lanes4 k = {kernel[j], kernel[j], kernel[j], kernel[j]};
            y0 += k * d[0];
            y1 += k * d[1];
            y2 += k * d[2];
            y3 += k * d[3];
        }
    }
    Lanes4* out = reinterpret_cast<Lanes4*>(outputs + n0);
    out[0] = y0;
    out[1] = y1;
    out[2] = y2;
    out[3] = y3;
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

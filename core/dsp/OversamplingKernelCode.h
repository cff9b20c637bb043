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

constexpr int32 kGroup = OversamplingKernels::kDecimationGroup;
constexpr int32 kVectorsPerRow = kGroup * sizeof(double) / sizeof(Lanes);
// Rows of sums carried at once: eight vectors in all, so that each addition waits only for the
// one before it in its own sum while every set still holds the sums in its registers.
constexpr int32 kRowsSideBySide = 8 / kVectorsPerRow;

// Rows of sums of a group of consecutive outputs formed side by side, as vectors of consecutive
// values.
template <int32 Rows>
struct SumTile
{
    Lanes y[Rows][kVectorsPerRow];

    // Row r = c * x, the first term of each of its sums.
    void multiply(int32 r, double c, const double* x)
    {
        const Lanes* xs = reinterpret_cast<const Lanes*>(x);
        for (int32 i = 0; i < kVectorsPerRow; ++i)
            y[r][i] = c * xs[i];
    }
    // Row r += c * x.
    void add(int32 r, double c, const double* x)
    {
        const Lanes* xs = reinterpret_cast<const Lanes*>(x);
        for (int32 i = 0; i < kVectorsPerRow; ++i)
            y[r][i] += c * xs[i];
    }
    void store(int32 r, double* out) const
    {
        for (int32 i = 0; i < kVectorsPerRow; ++i)
            reinterpret_cast<Lanes*>(out)[i] = y[r][i];
    }
};

constexpr int32 rowsSideBySide(int32 available)
{
    return available < kRowsSideBySide ? available : kRowsSideBySide;
}

// Phases p0 .. p0 + Rows - 1 of samples n0 .. n0 + 15 side by side, over the same inputs; each
// sum starts from 0.
template <int32 Rows>
void interpolateTile(const double* input, const double* rows, int32 n0, int32 p0, double* const* phases)
{
    SumTile<Rows> sums = {};
    for (int32 k = 0; k < kInterpolationTaps; ++k)
        for (int32 r = 0; r < Rows; ++r)
            sums.add(r, rows[(p0 + r) * kInterpolationTaps + k], input + n0 - k);
    for (int32 r = 0; r < Rows; ++r)
        sums.store(r, phases[p0 + r] + n0);
}

template <int32 Factor>
void interpolateTiles(const double* input, const double* rows, int32 count, double* const* phases)
{
    constexpr int32 R = rowsSideBySide(Factor);
    for (int32 n0 = 0; n0 < count; n0 += kGroup)
        for (int32 p0 = 0; p0 < Factor; p0 += R)
            interpolateTile<R>(input, rows, n0, p0, phases);
}

void interpolateBlock(const double* input, const double* rows, int32 factor, int32 count, double* const* phases)
{
    if (factor == 4)
        interpolateTiles<4>(input, rows, count, phases);
    else if (factor == 2)
        interpolateTiles<2>(input, rows, count, phases);
    else
        interpolateTiles<1>(input, rows, count, phases);
}

// Outputs n0 .. n0 + 15 of Channels channels side by side. The value pushed j pushes before
// sample n is phase s * factor - j of sample n - s, s = ceil(j / factor).
template <int32 Factor, int32 Channels>
void decimateTile(const double* const* planes, int32 n0, const double* kernel, double* const* outputs)
{
    constexpr int32 stepsBack = 2 * kResamplerHalfLength; // s of the last tap j = taps - 1
    SumTile<Channels> sums;
    for (int32 c = 0; c < Channels; ++c)
        sums.multiply(c, kernel[0], planes[c * Factor + Factor - 1] + n0 - (stepsBack + 1));
    int32 j = 1;
    for (int32 s = 1; s <= stepsBack; ++s)
        for (int32 p = Factor - 1; p >= 0; --p, ++j)
            for (int32 c = 0; c < Channels; ++c)
                sums.add(c, kernel[j], planes[c * Factor + p] + n0 - s);
    for (int32 c = 0; c < Channels; ++c)
        sums.store(c, outputs[c] + n0);
}

template <int32 Factor, int32 Channels>
void decimateTiles(const double* const* planes, int32 count, const double* kernel, double* const* outputs)
{
    for (int32 n0 = 0; n0 < count; n0 += kGroup)
        decimateTile<Factor, Channels>(planes, n0, kernel, outputs);
}

// One channel's groups in pairs side by side, the second group of a pair taken as a second
// channel whose planes and output start a group later; a last group left alone on its own.
template <int32 Factor>
void decimateGroupPairs(const double* const* planes, int32 count, const double* kernel, double* output)
{
    const double* pairPlanes[2 * Factor];
    for (int32 p = 0; p < Factor; ++p) {
        pairPlanes[p] = planes[p];
        pairPlanes[Factor + p] = planes[p] + kGroup;
    }
    double* const pairOutputs[2] = {output, output + kGroup};
    int32 n0 = 0;
    for (; n0 + kGroup < count; n0 += 2 * kGroup)
        decimateTile<Factor, 2>(pairPlanes, n0, kernel, pairOutputs);
    if (n0 < count)
        decimateTile<Factor, 1>(planes, n0, kernel, &output);
}

// Channels in pairs side by side where the set's registers hold both, else one by one; a single
// channel then pairs its own groups, so that as many sums are in flight.
template <int32 Factor>
void decimateChannels(const double* const* planes, int32 channels, int32 count, const double* kernel,
                      double* const* outputs)
{
    constexpr int32 R = rowsSideBySide(2);
    int32 c = 0;
    for (; c + R <= channels; c += R)
        decimateTiles<Factor, R>(planes + c * Factor, count, kernel, outputs + c);
    for (; c < channels; ++c) {
        if constexpr (R == 2)
            decimateGroupPairs<Factor>(planes + c * Factor, count, kernel, outputs[c]);
        else
            decimateTiles<Factor, 1>(planes + c * Factor, count, kernel, outputs + c);
    }
}

void decimateBlock(const double* const* planes, int32 channels, int32 factor, int32 count, const double* kernel,
                   double* const* outputs)
{
    if (factor == 4)
        decimateChannels<4>(planes, channels, count, kernel, outputs);
    else if (factor == 2)
        decimateChannels<2>(planes, channels, count, kernel, outputs);
    else
        decimateChannels<1>(planes, channels, count, kernel, outputs);
}

const OversamplingKernels kKernels {interpolateBlock, decimateBlock};

} // namespace
} // namespace TarnLib

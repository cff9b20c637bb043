#pragma once

#include "pluginterfaces/base/ftypes.h"

namespace TarnLib {

// The fixed oversampling scheme shared by the products: kernels of half length 16 windowed by a
// -72 dB Dolph-Chebyshev window, whose interpolation and decimation together delay by exactly
// 32 base-rate samples at every factor.
constexpr Steinberg::int32 kResamplerHalfLength = 16;
constexpr Steinberg::int32 kMaxOversampling = 4;
constexpr Steinberg::int32 kInterpolationTaps = 2 * kResamplerHalfLength + 1;
constexpr Steinberg::int32 kInterpolationHistoryLength = kInterpolationTaps;
constexpr Steinberg::int32 kInterpolationKernelSize = kMaxOversampling * kInterpolationTaps;
constexpr Steinberg::int32 kDecimationKernelSize = 2 * kResamplerHalfLength * kMaxOversampling + 1;
constexpr Steinberg::int32 kOversamplingLatency = 2 * kResamplerHalfLength;
constexpr double kInterpolationCutoff = 0.995;
constexpr double kDecimationCutoff = 0.95;
// 10^(-72/20), the side-lobe level of the resampling window.
constexpr double kResamplerSidelobeRatio = 0.00025118864315095795;

// The -72 dB Dolph-Chebyshev window of the resampling kernels at position n of `length` points.
double resamplerWindow(double n, Steinberg::int32 length);

// Windowed-sinc low-pass of 2 * halfLength * factor + 1 taps, cutoff relative to the base Nyquist,
// windowed by a Dolph-Chebyshev window with side lobes at `sidelobeRatio`.
void designWindowedSincLowpass(double* taps, Steinberg::int32 halfLength, Steinberg::int32 factor, double cutoff,
                               double sidelobeRatio);
// The same prototype split into `factor` rows of 2 * halfLength + 1 taps (row p is phase p),
// each scaled by the factor so that the interpolated signal keeps unity gain.
void designPolyphaseLowpass(double* taps, Steinberg::int32 halfLength, Steinberg::int32 factor, double cutoff,
                            double sidelobeRatio);

// 4 below 50 kHz, 2 below 100 kHz, else 1.
Steinberg::int32 oversamplingFactorFor(double sampleRate);
// Number of decimation taps, and of decimation history samples, at `factor`.
inline Steinberg::int32 decimationTapsFor(Steinberg::int32 factor)
{
    return 2 * kResamplerHalfLength * factor + 1;
}
// Both kernels of the products' scheme at `factor`: kInterpolationKernelSize and
// kDecimationKernelSize doubles, of which a smaller factor uses the start.
void designResamplingKernels(double* interpolationKernel, double* decimationKernel, Steinberg::int32 factor);

// Both kernels of the scheme at one factor, the interpolation kernel phase by phase.
struct ResamplingKernels
{
    double interpolation[kInterpolationKernelSize];
    double decimation[kDecimationKernelSize];
};
// The kernels at `factor` (1, 2 or 4), designed for every factor on the first call and shared by
// every caller of the process after it, so that a set-up does not design them again.
const ResamplingKernels& resamplingKernelsFor(Steinberg::int32 factor);

} // namespace TarnLib

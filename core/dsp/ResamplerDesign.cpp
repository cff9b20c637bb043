#include "core/dsp/ResamplerDesign.h"

#include "core/dsp/DspMath.h"

#include <cmath>

namespace TarnLib {

using Steinberg::int32;

namespace {

// The Chebyshev polynomial of degree `degree` at t, valid inside and outside -1..1.
double chebyshevPolynomial(double degree, double t)
{
    if (std::fabs(t) > 1.0)
        return std::cosh(degree * std::acosh(t));
    return std::cos(degree * std::acos(t));
}

// Cutoff in radians per prototype sample; a factor of 1 passes everything up to Nyquist.
double prototypeCutoff(int32 factor, double cutoff)
{
    if (factor == 1)
        return kPi;
    return kPi * cutoff / factor;
}

} // namespace

double dolphChebyshevWindow(double n, int32 length, double sidelobeRatio)
{
    if (n < 0.0 || n > length - 1)
        return 0.0;
    const double degree = length - 1;
    const double half = degree / 2.0;
    const double x0 = std::cosh(std::acosh(1.0 / sidelobeRatio) / degree);
    double sum = 0.0;
    double weightedSum = 0.0;
    for (int32 k = 1; k <= half; ++k) {
        const double t = x0 * std::cos(kPi * k / length);
        const double value = chebyshevPolynomial(degree, t);
        sum += value;
        weightedSum += value * std::cos(kTwoPi * k * (n - half) / length);
    }
    return (1.0 + 2.0 * sidelobeRatio * weightedSum) / (1.0 + 2.0 * sidelobeRatio * sum);
}

double resamplerWindow(double n, int32 length)
{
    return dolphChebyshevWindow(n, length, kResamplerSidelobeRatio);
}

void designWindowedSincLowpass(double* taps, int32 halfLength, int32 factor, double cutoff, WindowFunction window)
{
    const double wc = prototypeCutoff(factor, cutoff);
    const int32 length = 2 * halfLength * factor + 1;
    const int32 centre = halfLength * factor;
    for (int32 m = 0; m < length; ++m)
        taps[m] = window(m, length) * (wc / kPi) * sinc((m - centre) * wc);
}

void designPolyphaseLowpass(double* taps, int32 halfLength, int32 factor, double cutoff, WindowFunction window)
{
    const double wc = prototypeCutoff(factor, cutoff);
    const int32 length = 2 * halfLength * factor + 1;
    const int32 centre = halfLength * factor;
    const int32 rowLength = 2 * halfLength + 1;
    for (int32 phase = 0; phase < factor; ++phase) {
        for (int32 k = 0; k < rowLength; ++k) {
            const int32 m = phase + k * factor;
            taps[phase * rowLength + k] = window(m, length) * factor * (wc / kPi) * sinc((m - centre) * wc);
        }
    }
}

int32 oversamplingFactorFor(double sampleRate)
{
    if (sampleRate < 50000.0)
        return 4;
    if (sampleRate < 100000.0)
        return 2;
    return 1;
}

void designResamplingKernels(double* interpolationKernel, double* decimationKernel, int32 factor)
{
    designPolyphaseLowpass(interpolationKernel, kResamplerHalfLength, factor, kInterpolationCutoff, resamplerWindow);
    designWindowedSincLowpass(decimationKernel, kResamplerHalfLength, factor, kDecimationCutoff, resamplerWindow);
}

namespace {

ResamplingKernels designedKernels(int32 factor)
{
    ResamplingKernels kernels {};
    designResamplingKernels(kernels.interpolation, kernels.decimation, factor);
    return kernels;
}

} // namespace

const ResamplingKernels& resamplingKernelsFor(int32 factor)
{
    if (factor == 4) {
        static const ResamplingKernels four = designedKernels(4);
        return four;
    }
    if (factor == 2) {
        static const ResamplingKernels two = designedKernels(2);
        return two;
    }
    static const ResamplingKernels one = designedKernels(1);
    return one;
}

} // namespace TarnLib

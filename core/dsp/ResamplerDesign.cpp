/*
 * Designs the windowed-sinc lowpass kernels for raising and lowering the sample rate, and chooses
 * the oversampling factor. Both designs sample the same form of prototype; interpolation stores it
 * phase by phase, decimation in plain order. The finished kernels for factors 1, 2 and 4 are kept
 * in a table that is filled once.
 */
#include "core/dsp/ResamplerDesign.h"

#include "core/dsp/DolphChebyshevWindow.h"
#include "core/dsp/DspMath.h"

namespace TarnLib {

using Steinberg::int32;

namespace {

// Cutoff in radians per prototype sample; a factor of 1 passes everything up to Nyquist.
double prototypeCutoff(int32 factor, double cutoff)
{
    // At this cutoff the sinc meets its zeros at every tap but the centre, so the kernel amounts
    // to a delay.
    if (factor == 1)
        return kPi;
    return kPi * cutoff / factor;
}

} // namespace

double resamplerWindow(double n, int32 length)
{
    return DolphChebyshevWindow(length, kResamplerSidelobeRatio).at(n);
}

void designWindowedSincLowpass(double* taps, int32 halfLength, int32 factor, double cutoff, double sidelobeRatio)
{
    const double wc = prototypeCutoff(factor, cutoff);
    const int32 length = 2 * halfLength * factor + 1;
    const int32 centre = halfLength * factor;
    const DolphChebyshevWindow window(length, sidelobeRatio);
    for (int32 m = 0; m < length; ++m)
        taps[m] = window.at(m) * (wc / kPi) * sinc((m - centre) * wc);
}

void designPolyphaseLowpass(double* taps, int32 halfLength, int32 factor, double cutoff, double sidelobeRatio)
{
    const double wc = prototypeCutoff(factor, cutoff);
    const int32 length = 2 * halfLength * factor + 1;
    const int32 centre = halfLength * factor;
    // For phases above 0 the row's last index passes the prototype's end, so the window must
    // accept it: halfLength 2 and factor 4 give length 17, yet phase 1 reaches m = 17.
    const int32 rowLength = 2 * halfLength + 1;
    const DolphChebyshevWindow window(length, sidelobeRatio);
    for (int32 phase = 0; phase < factor; ++phase) {
        for (int32 k = 0; k < rowLength; ++k) {
            const int32 m = phase + k * factor;
            // Each phase sees only about one in `factor` of the taps; multiplying by `factor`
            // restores the level.
            taps[phase * rowLength + k] = window.at(m) * factor * (wc / kPi) * sinc((m - centre) * wc);
        }
    }
}

int32 oversamplingFactorFor(double sampleRate)
{
    // 48000 Hz becomes 192000 with factor 4, and 96000 Hz reaches the same rate with 2.
    if (sampleRate < 50000.0)
        return 4;
    if (sampleRate < 100000.0)
        return 2;
    return 1;
}

void designResamplingKernels(double* interpolationKernel, double* decimationKernel, int32 factor)
{
    designPolyphaseLowpass(interpolationKernel, kResamplerHalfLength, factor, kInterpolationCutoff,
                           kResamplerSidelobeRatio);
    designWindowedSincLowpass(decimationKernel, kResamplerHalfLength, factor, kDecimationCutoff,
                              kResamplerSidelobeRatio);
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
    static const ResamplingKernels byFactor[] = {designedKernels(1), designedKernels(2), designedKernels(4)};
    // Maps 1, 2, 4 to entries 0, 1, 2; no other factor is valid.
    return byFactor[factor == 4 ? 2 : factor - 1];
}

} // namespace TarnLib

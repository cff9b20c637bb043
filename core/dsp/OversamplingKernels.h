#pragma once

#include "pluginterfaces/base/ftypes.h"

namespace TarnLib {

// The inner sums of the oversampling frame, compiled once per instruction set. Every set forms
// each output with the same products and additions in the same order, so that the sets give
// identical results; they differ only in how many outputs one instruction carries.
struct OversamplingKernels
{
    // The interpolated values of samples 0 .. count - 1 (rounded up to kInterpolationGroup, which
    // every plane must hold) of one channel: phases[p][n] = sum of rows[p * kInterpolationTaps + k]
    // * input[n - k] over k = 0 .. kInterpolationTaps - 1 in order, for p < factor; `input` is
    // preceded by kInterpolationTaps - 1 past samples and `rows` stores the kernel phase by phase.
    void (*interpolateBlock)(const double* input, const double* rows, Steinberg::int32 factor, Steinberg::int32 count,
                             double* const* phases);
    // The decimated outputs 0 .. count - 1 (rounded up to kDecimationGroup, which every output
    // must hold) of `channels` channels whose oversampled values lie in `factor` phase planes each:
    // plane c * factor + p holds phase p of channel c's sample m at index m, from m = -kPlaneHistory
    // on, and outputs[c] receives channel c. Output n is kernel[0] times the
    // value pushed decimationTapsFor(factor) pushes before sample n, plus kernel[j] times the value
    // pushed j pushes before it for j = 1, 2, ... in order.
    void (*decimate)(const double* const* planes, Steinberg::int32 channels, Steinberg::int32 factor,
                     Steinberg::int32 count, const double* kernel, double* const* outputs);

    // Past samples each phase plane keeps in front of the block.
    static constexpr Steinberg::int32 kPlaneHistory = 33;
    // Outputs formed side by side; blocks are interpolated and decimated in whole groups.
    static constexpr Steinberg::int32 kDecimationGroup = 16;
    static constexpr Steinberg::int32 kInterpolationGroup = 16;

    // The widest set this processor runs, chosen on the first call; OSKEL_SIMD=sse2 or
    // OSKEL_SIMD=avx2 in the environment keeps the set of that name where the processor runs it.
    static const OversamplingKernels& forThisProcess();
    // Whether that set is wider than SSE2 (AVX2 or AVX-512), so that the processor runs AVX2.
    static bool wideForThisProcess();
    // The SSE2 set, which every x86-64 processor runs.
    static const OversamplingKernels& sse2();
    // The AVX2 set, or null where the processor lacks AVX2.
    static const OversamplingKernels* avx2();
    // The AVX-512 set, or null where the processor lacks AVX-512F.
    static const OversamplingKernels* avx512();

private:
    // The wider sets without the processor check; their sources are compiled for their sets.
    static const OversamplingKernels& avx2Unchecked();
    static const OversamplingKernels& avx512Unchecked();
};

} // namespace TarnLib

#pragma once

#include "pluginterfaces/base/ftypes.h"

namespace TarnLib {

struct OversamplingKernels;

// exp and log over arrays, compiled once per instruction set with the lane-wise forms of
// VectorMath, so that every set gives identical results. Both run over values 0 .. count - 1
// rounded up to kGroup, which the arrays must hold; `y` may be `x`.
struct VectorMathKernels
{
    void (*exp)(const double* x, double* y, Steinberg::int32 count);
    void (*log)(const double* x, double* y, Steinberg::int32 count);

    static constexpr Steinberg::int32 kGroup = 8;

    // The set of the instruction set the oversampling kernels run with in this process.
    static const VectorMathKernels& forThisProcess();
    // The SSE2 set, which every x86-64 processor runs.
    static const VectorMathKernels& sse2();
    // The AVX2 set, or null where the processor lacks AVX2.
    static const VectorMathKernels* avx2();
    // The AVX-512 set, or null where the processor lacks AVX-512F.
    static const VectorMathKernels* avx512();

private:
    static const VectorMathKernels& matchingSet(const OversamplingKernels& oversampling);
    // The wider sets without the processor check; their sources are compiled for their sets.
    static const VectorMathKernels& avx2Unchecked();
    static const VectorMathKernels& avx512Unchecked();
};

} // namespace TarnLib

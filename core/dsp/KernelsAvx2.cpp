// The oversampling kernels and the array forms of exp and log compiled for AVX2 (without FMA, so
// that every product is rounded before its addition as in the SSE2 sets).
#include "core/dsp/KernelLanes.h"
#include "core/dsp/OversamplingKernelCode.h"
#include "core/dsp/VectorMathKernelCode.h"

namespace TarnLib {

const OversamplingKernels& OversamplingKernels::avx2Unchecked()
{
    return kKernels;
}

const VectorMathKernels& VectorMathKernels::avx2Unchecked()
{
    return kVectorMathKernels;
}

} // namespace TarnLib

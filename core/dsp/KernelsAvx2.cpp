// The oversampling kernels compiled for AVX2 (without FMA, so that every product is rounded before
// its addition as in the SSE2 sets).
#include "core/dsp/KernelLanes.h"
#include "core/dsp/OversamplingKernelCode.h"

namespace TarnLib {

const OversamplingKernels& OversamplingKernels::avx2Unchecked()
{
    return kKernels;
}

} // namespace TarnLib

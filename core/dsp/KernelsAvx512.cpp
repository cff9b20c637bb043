// The oversampling kernels compiled for AVX-512F (without FMA, so that every product is rounded
// before its addition as in the SSE2 sets).
#include "core/dsp/KernelLanes.h"
#include "core/dsp/OversamplingKernelCode.h"

namespace TarnLib {

const OversamplingKernels& OversamplingKernels::avx512Unchecked()
{
    return kKernels;
}

} // namespace TarnLib

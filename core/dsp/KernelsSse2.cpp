// The oversampling kernels with the base instruction set of x86-64.
#include "core/dsp/KernelLanes.h"
#include "core/dsp/OversamplingKernelCode.h"

namespace TarnLib {

const OversamplingKernels& OversamplingKernels::sse2()
{
    return kKernels;
}

} // namespace TarnLib

// The oversampling kernels and the array forms of exp and log with the base instruction set of
// x86-64.
#include "core/dsp/KernelLanes.h"
#include "core/dsp/OversamplingKernelCode.h"
#include "core/dsp/VectorMathKernelCode.h"

namespace TarnLib {

const OversamplingKernels& OversamplingKernels::sse2()
{
    return kKernels;
}

const VectorMathKernels& VectorMathKernels::sse2()
{
    return kVectorMathKernels;
}

} // namespace TarnLib

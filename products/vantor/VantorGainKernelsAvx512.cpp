// OSKEL VANTOR's gain computer compiled for AVX-512F (without FMA, so that every product is rounded
// before its addition as in the SSE2 set).
#include "core/dsp/KernelLanes.h"
#include "products/vantor/VantorGainKernelCode.h"

namespace TarnLib {

const VantorGainKernels& VantorGainKernels::avx512Unchecked()
{
    return kGainKernels;
}

} // namespace TarnLib

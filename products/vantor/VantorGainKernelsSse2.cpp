// OSKEL VANTOR's gain computer with the base instruction set of x86-64.
#include "core/dsp/KernelLanes.h"
#include "products/vantor/VantorGainKernelCode.h"

namespace TarnLib {

const VantorGainKernels& VantorGainKernels::sse2()
{
    return kGainKernels;
}

} // namespace TarnLib

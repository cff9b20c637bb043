// OSKEL VANTOR's gain computer with the base instruction set of x86-64.
namespace TarnLib {
namespace {
// Two doubles, loaded and stored at any double boundary.
typedef double Lanes __attribute__((vector_size(16), aligned(8), may_alias));
} // namespace
} // namespace TarnLib

#include "products/vantor/VantorGainKernelCode.h"

namespace TarnLib {

const VantorGainKernels& VantorGainKernels::sse2()
{
    return kGainKernels;
}

} // namespace TarnLib

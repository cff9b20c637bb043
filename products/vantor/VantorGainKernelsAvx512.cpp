// OSKEL VANTOR's gain computer compiled for AVX-512F (without FMA, so that every product is rounded
// before its addition as in the SSE2 set).
namespace TarnLib {
namespace {
// Eight doubles, loaded and stored at any double boundary.
typedef double Lanes __attribute__((vector_size(64), aligned(8), may_alias));
} // namespace
} // namespace TarnLib

#include "products/vantor/VantorGainKernelCode.h"

namespace TarnLib {

const VantorGainKernels& VantorGainKernels::avx512Unchecked()
{
    return kGainKernels;
}

} // namespace TarnLib

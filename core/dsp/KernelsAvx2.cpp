// The oversampling kernels and the array forms of exp and log compiled for AVX2 (without FMA, so
// that every product is rounded before its addition as in the SSE2 sets).
namespace TarnLib {
namespace {
// Four doubles, loaded and stored at any double boundary.
typedef double Lanes __attribute__((vector_size(32), aligned(8), may_alias));
} // namespace
} // namespace TarnLib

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

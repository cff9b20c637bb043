// The oversampling kernels and the array forms of exp and log with the base instruction set of
// x86-64.
namespace TarnLib {
namespace {
// Two doubles, loaded and stored at any double boundary.
typedef double Lanes __attribute__((vector_size(16), aligned(8), may_alias));
} // namespace
} // namespace TarnLib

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

#include "core/dsp/VectorMathKernels.h"

#include "core/dsp/OversamplingKernels.h"

namespace TarnLib {

const VectorMathKernels* VectorMathKernels::avx2()
{
    return OversamplingKernels::avx2() ? &avx2Unchecked() : nullptr;
}

// One choice per process for every kernel set.
const VectorMathKernels& VectorMathKernels::forThisProcess()
{
    static const VectorMathKernels& chosen =
        &OversamplingKernels::forThisProcess() == &OversamplingKernels::sse2() ? sse2() : avx2Unchecked();
    return chosen;
}

} // namespace TarnLib

#include "core/dsp/VectorMathKernels.h"

#include "core/dsp/OversamplingKernels.h"

namespace TarnLib {

const VectorMathKernels* VectorMathKernels::avx2()
{
    return OversamplingKernels::avx2() ? &avx2Unchecked() : nullptr;
}

const VectorMathKernels* VectorMathKernels::avx512()
{
    return OversamplingKernels::avx512() ? &avx512Unchecked() : nullptr;
}

// One choice per process for every kernel set: the set the oversampling kernels run with.
const VectorMathKernels& VectorMathKernels::forThisProcess()
{
    static const VectorMathKernels& chosen = matchingSet(OversamplingKernels::forThisProcess());
    return chosen;
}

const VectorMathKernels& VectorMathKernels::matchingSet(const OversamplingKernels& oversampling)
{
    if (&oversampling == &OversamplingKernels::sse2())
        return sse2();
    return &oversampling == OversamplingKernels::avx2() ? avx2Unchecked() : avx512Unchecked();
}

} // namespace TarnLib

/*
 * Picks the gain computer's kernel set for the processor, following the choice already made by the
 * oversampling kernels so that both run with one instruction set.
 */
#include "products/vantor/VantorGainKernels.h"

#include "core/dsp/OversamplingKernels.h"

namespace TarnLib {

const VantorGainKernels* VantorGainKernels::avx2()
{
    return OversamplingKernels::avx2() ? &avx2Unchecked() : nullptr;
}

const VantorGainKernels* VantorGainKernels::avx512()
{
    return OversamplingKernels::avx512() ? &avx512Unchecked() : nullptr;
}

// One choice per process, the set the oversampling kernels run with.
const VantorGainKernels& VantorGainKernels::forThisProcess()
{
    const OversamplingKernels& oversampling = OversamplingKernels::forThisProcess();
    if (&oversampling == &OversamplingKernels::sse2())
        return sse2();
    // avx2() may be null here; a reference's address never equals null, so the comparison still
    // holds.
    return &oversampling == OversamplingKernels::avx2() ? avx2Unchecked() : avx512Unchecked();
}

} // namespace TarnLib

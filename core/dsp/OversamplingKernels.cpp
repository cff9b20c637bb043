/*
 * Selects the vector kernel set for the running processor and keeps that answer for the whole
 * process. The checked accessors yield null where a feature is missing, so the choice steps down
 * from AVX-512 to AVX2 and ends at SSE2.
 */
#include "core/dsp/OversamplingKernels.h"

#include <cstdlib>
#include <cstring>

namespace TarnLib {

namespace {

bool forced(const char* set)
{
    const char* choice = std::getenv("OSKEL_SIMD");
    return choice && std::strcmp(choice, set) == 0;
}

const OversamplingKernels& widestKernels()
{
    const OversamplingKernels* wide = nullptr;
    // The variable only caps the choice: "avx2" on a processor without AVX2 still ends at SSE2,
    // and unknown names restrict nothing.
    if (!forced("sse2") && !forced("avx2"))
        wide = OversamplingKernels::avx512();
    if (!wide && !forced("sse2"))
        wide = OversamplingKernels::avx2();
    return wide ? *wide : OversamplingKernels::sse2();
}

} // namespace

const OversamplingKernels* OversamplingKernels::avx2()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") ? &avx2Unchecked() : nullptr;
}

const OversamplingKernels* OversamplingKernels::avx512()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") ? &avx512Unchecked() : nullptr;
}

const OversamplingKernels& OversamplingKernels::forThisProcess()
{
    static const OversamplingKernels& chosen = widestKernels();
    return chosen;
}

bool OversamplingKernels::wideForThisProcess()
{
    return &forThisProcess() != &sse2();
}

} // namespace TarnLib

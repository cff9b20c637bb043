#include "core/dsp/OversamplingKernels.h"

#include <cstdlib>
#include <cstring>

namespace TarnLib {

namespace {

bool sse2Forced()
{
    const char* choice = std::getenv("OSKEL_SIMD");
    return choice && std::strcmp(choice, "sse2") == 0;
}

const OversamplingKernels& widestKernels()
{
    const OversamplingKernels* wide = sse2Forced() ? nullptr : OversamplingKernels::avx2();
    return wide ? *wide : OversamplingKernels::sse2();
}

} // namespace

const OversamplingKernels* OversamplingKernels::avx2()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") ? &avx2Unchecked() : nullptr;
}

const OversamplingKernels& OversamplingKernels::forThisProcess()
{
    static const OversamplingKernels& chosen = widestKernels();
    return chosen;
}

} // namespace TarnLib

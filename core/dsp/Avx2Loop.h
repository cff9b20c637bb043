#pragma once

namespace TarnLib {

// Runs `loop`, inlined into this call, compiled for AVX2: its three-operand forms and
// one-instruction broadcasts spare the base set's register copies and shuffles in a product's
// oversampled stages. Every lane is rounded as with the base set, since no product is contracted
// into a sum. Call it only where OversamplingKernels::wideForThisProcess() holds; a source that
// calls it is compiled through oskel_run_avx2_loops_in.
template <typename Loop>
__attribute__((target("avx2"), flatten)) void runWithAvx2(const Loop& loop)
{
    loop();
}

} // namespace TarnLib

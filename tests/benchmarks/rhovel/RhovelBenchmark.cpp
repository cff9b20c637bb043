// Speed of OSKEL RHOVEL with its default setting and with "Tape - Rhovel Madness", which runs
// every stage: full wow and flutter, drive, age and both cuts.
#include "products/rhovel/RhovelEffect.h"
#include "tests/benchmarks/support/EffectBenchmark.h"

#include "core/entry/ProductContract.h"

int main(int argc, char** argv)
{
    return TarnTest::EffectBenchmark::run(
        argc, argv, "Rhovel", [] { return static_cast<TarnLib::TarnEffect*>(new TarnLib::RhovelEffect(TarnLib::kFactoryPresets)); },
        {{"Default", "Default", {}}, {"Tape - Rhovel Madness", "Tape - Rhovel Madness", {}}});
}

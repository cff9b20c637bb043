// Speed of OSKEL VANTOR with its default setting and with the heaviest compression preset.
#include "products/vantor/VantorEffect.h"
#include "tests/benchmarks/support/EffectBenchmark.h"

#include "core/entry/ProductContract.h"

int main(int argc, char** argv)
{
    return TarnTest::EffectBenchmark::run(
        argc, argv, "Vantor", [] { return static_cast<TarnLib::TarnEffect*>(new TarnLib::VantorEffect(TarnLib::kFactoryPresets)); },
        {{"Default", "Default", {}}, {"Styles - Smasher", "Styles - Smasher", {}}});
}

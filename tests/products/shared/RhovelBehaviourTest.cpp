#include "products/rhovel/RhovelEffect.h"
#include "products/rhovel/TapeNoise.h"
#include "tests/products/shared/ProductBehaviourTest.h"

namespace TarnTest {
namespace {

struct RhovelProduct
{
    using Effect = TarnLib::RhovelEffect;

    // Audible tape noise, drive, age, modulation and both cuts.
    static void colour(Effect* effect)
    {
        for (auto [id, value] : {std::pair<Steinberg::Vst::ParamID, double> {'WowP', 0.6},
                                 {'Fltt', 0.5},
                                 {'Dirt', 0.7},
                                 {'AgeP', 0.6},
                                 {'Nois', 0.8},
                                 {'LoCt', 0.3},
                                 {'HiCt', 0.4},
                                 {'Levl', 0.6}})
            effect->setParamNormalized(id, value);
    }
    // The tape noise is one process-wide sequence: every block starts it from the same word.
    static void prepare() { TarnLib::TapeNoise::setState(0x2468ACE1); }
    static Steinberg::int32 oversampling(const Effect* effect) { return effect->getOversamplingFactor(); }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Rhovel, ProductBehaviourTest, RhovelProduct);

} // namespace
} // namespace TarnTest

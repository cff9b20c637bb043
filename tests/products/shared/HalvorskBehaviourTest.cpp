#include "products/halvorsk/HalvorskEffect.h"
#include "tests/products/shared/ProductBehaviourTest.h"

namespace TarnTest {
namespace {

struct HalvorskProduct
{
    using Effect = TarnLib::HalvorskEffect;

    // Drive into the valve stage and a raised high shelf.
    static void colour(Effect* effect)
    {
        effect->setParamNormalized(TarnLib::kDriveId, 0.6);
        effect->setParamNormalized(TarnLib::kHighShelfId, 0.7);
    }
    static void prepare() {}
    static Steinberg::int32 oversampling(const Effect* effect) { return effect->getOversamplingFactor(); }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Halvorsk, ProductBehaviourTest, HalvorskProduct);

} // namespace
} // namespace TarnTest

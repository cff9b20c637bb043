#include "products/vantor/VantorEffect.h"
#include "tests/products/shared/ProductBehaviourTest.h"

namespace TarnTest {
namespace {

struct VantorProduct
{
    using Effect = TarnLib::VantorEffect;

    // Drive into the side chain and the valve stage, a tilted emphasis.
    static void colour(Effect* effect)
    {
        effect->setParamNormalized('Inpt', 0.7);
        effect->setParamNormalized('Dens', 0.8);
        effect->setParamNormalized('Emph', 0.3);
    }
    static void prepare() {}
    static Steinberg::int32 oversampling(const Effect* effect) { return effect->getOversampling(); }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Vantor, ProductBehaviourTest, VantorProduct);

} // namespace
} // namespace TarnTest

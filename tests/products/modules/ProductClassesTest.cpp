#include "tests/host/TestFactory.h"
#include "tests/host/TestModule.h"

#include "pluginterfaces/vst/ivstaudioprocessor.h"

#include <gtest/gtest.h>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace TarnTest;

namespace {

struct ProductClass
{
    const char* modulePath;
    const char* name;
    const char* subCategories;
    const char* version;
};

class ProductClassesTest : public testing::TestWithParam<ProductClass>
{};

// Each deliverable module, loaded through its entry points, offers exactly its one effect class.
TEST_P(ProductClassesTest, ModuleOffersItsOneEffectClass)
{
    const ProductClass& product = GetParam();
    TestModule module(product.modulePath);
    ASSERT_TRUE(module.isLoaded()) << module.errorMessage();
    TestFactory factory(module.getFactory());
    ASSERT_EQ(factory.countClasses(), 1);
    PClassInfo2 info {};
    ASSERT_EQ(factory.getClassInfo2(0, info), kResultOk);
    EXPECT_STREQ(info.category, kVstAudioEffectClass);
    EXPECT_STREQ(info.name, product.name);
    EXPECT_STREQ(info.subCategories, product.subCategories);
    EXPECT_STREQ(info.version, product.version);
    EXPECT_STREQ(info.sdkVersion, "VST 3.7.1");
    EXPECT_EQ(info.cardinality, int32(PClassInfo::kManyInstances));
}

INSTANTIATE_TEST_SUITE_P(
    Products, ProductClassesTest,
    testing::Values(ProductClass {VANTOR_MODULE_PATH, "OSKEL VANTOR", "Fx|Dynamics", "1.2.0.0"},
                    ProductClass {RHOVEL_MODULE_PATH, "OSKEL RHOVEL", "Fx|Distortion|Modulation", "1.3.0.0"},
                    ProductClass {HALVORSK_MODULE_PATH, "OSKEL HALVORSK", "Fx|Dynamics|EQ", "1.0.0.0"}));

} // namespace

#include "tests/host/TestFactory.h"
#include "tests/host/TestModule.h"
#include "tests/products/modules/ProductModuleTest.h"
#include "tests/products/support/ProductModule.h"

#include "pluginterfaces/vst/ivstaudioprocessor.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace TarnTest;

namespace {

// The product test list and the build's products name the same modules: a product the build
// makes is tested, and every row of the list has its module.
TEST(ProductList, HasOneRowForEveryBuiltProductModule)
{
    std::vector<std::string> listed;
    for (const ProductModule& product : productModules()) {
        listed.emplace_back(product.name);
        EXPECT_FALSE(product.path.empty()) << product.name << " has no module in the build";
    }
    std::vector<std::string> built = builtProductModuleNames();
    std::sort(listed.begin(), listed.end());
    std::sort(built.begin(), built.end());
    EXPECT_EQ(listed, built);
}

class ProductClassesTest : public ProductModuleTest
{};

// Each deliverable module, loaded through its entry points, offers exactly its one effect class.
TEST_P(ProductClassesTest, ModuleOffersItsOneEffectClass)
{
    const ProductModule& product = GetParam();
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

INSTANTIATE_TEST_SUITE_P(Products, ProductClassesTest, testing::ValuesIn(productModules()));

} // namespace

#include "tests/host/AudioBlock.h"
#include "tests/host/ProcessHarness.h"
#include "tests/host/TestEffect.h"
#include "tests/host/TestHostContext.h"
#include "tests/host/TestModule.h"
#include "tests/products/modules/ProductModuleTest.h"
#include "tests/products/support/ProductModule.h"

#include "public.sdk/source/common/memorystream.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace TarnTest;

namespace {

constexpr int32 kBlock = 512;

class ModuleProcessingTest : public ProductModuleTest
{};

// The deliverable, loaded through its entry points, has its input buses and a latency of 32
// samples and processes a loud sine in either sample size under settings that colour it: the
// output is finite and not silent, compressors report the gain reduction as an output point, the
// saved state has the product's size, and the host context is released with the effect.
TEST_P(ModuleProcessingTest, ProcessesALoudSineInEitherSampleSize)
{
    const ProductModule& product = GetParam();
    for (int32 sampleSize : {kSample32, kSample64}) {
        SCOPED_TRACE(sampleSize == kSample32 ? "32-bit" : "64-bit");
        TestHostContext context;
        {
            TestEffect effect(module.getFactory());
            ASSERT_TRUE(effect.isValid());
            ASSERT_EQ(effect.initialize(context.getUnknown()), kResultOk);
            EXPECT_EQ(effect.getComponent()->getBusCount(kAudio, kInput), product.inputBuses);
            EXPECT_EQ(effect.getComponent()->getBusCount(kAudio, kOutput), 1);
            for (const ProductModule::Setting& setting : product.loudSettings)
                ASSERT_EQ(effect.getController()->setParamNormalized(setting.id, setting.value), kResultOk);
            ProcessHarness harness(effect);
            ASSERT_EQ(harness.start(48000.0, kBlock, sampleSize), kResultOk);
            EXPECT_EQ(effect.getProcessor()->getLatencySamples(), 32u);

            AudioBlock block(sampleSize, kBlock, std::vector<int32>(size_t(product.inputBuses), 2), {2});
            double energy = 0.0;
            for (int32 pass = 0; pass < 40; ++pass) {
                for (int32 c = 0; c < 2; ++c)
                    for (int32 n = 0; n < kBlock; ++n)
                        block.setInput(0, c, n, 0.9 * std::sin(0.05 * (pass * kBlock + n)));
                ASSERT_EQ(harness.process(block, kBlock), kResultOk);
                for (int32 n = 0; n < kBlock; ++n) {
                    const double out = block.getOutput(0, 0, n);
                    ASSERT_TRUE(std::isfinite(out));
                    energy += out * out;
                }
            }
            EXPECT_GT(energy, 1.0);
            ParamValue reduction = 0.0;
            if (product.reducesGain) {
                ASSERT_TRUE(harness.getOutputChanges().lastValue('MtGR', reduction));
                EXPECT_GT(reduction, 0.05);
            }

            MemoryStream state;
            ASSERT_EQ(effect.getComponent()->getState(&state), kResultOk);
            EXPECT_EQ(state.getSize(), product.stateSize);
            EXPECT_EQ(harness.setActive(false), kResultOk);
        }
        EXPECT_EQ(context.referenceCount(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Products, ModuleProcessingTest, testing::ValuesIn(productModules()));

} // namespace

#include "tests/host/AudioBlock.h"
#include "tests/host/ProcessHarness.h"
#include "tests/host/TestEffect.h"
#include "tests/host/TestFactory.h"
#include "tests/host/TestHostContext.h"
#include "tests/host/TestModule.h"

#include "base/source/fstring.h"
#include "public.sdk/source/common/memorystream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace TarnTest;

namespace {

constexpr int32 kBlock = 512;

TEST(VantorModule, OffersOneCompressorClass)
{
    TestModule module(MODULE_PATH);
    ASSERT_TRUE(module.isLoaded()) << module.errorMessage();
    TestFactory factory(module.getFactory());
    ASSERT_EQ(factory.countClasses(), 1);
    PClassInfo2 info {};
    ASSERT_EQ(factory.getClassInfo2(0, info), kResultOk);
    EXPECT_STREQ(info.category, kVstAudioEffectClass);
    EXPECT_STREQ(info.name, "OSKEL VANTOR");
    EXPECT_STREQ(info.subCategories, "Fx|Dynamics");
    EXPECT_STREQ(info.version, "1.2.0.0");
    EXPECT_STREQ(info.sdkVersion, "VST 3.7.1");
    EXPECT_EQ(info.cardinality, int32(PClassInfo::kManyInstances));
}

// Loads the module, creates and initialises the effect, and processes a loud sine in both sample
// sizes: the output is finite and not silent, the gain-reduction point shows compression, and the
// editor factory answers no view yet.
TEST(VantorModule, ProcessesAudioInBothSampleSizes)
{
    TestModule module(MODULE_PATH);
    ASSERT_TRUE(module.isLoaded()) << module.errorMessage();
    TestHostContext context;
    {
        TestEffect effect(module.getFactory());
        ASSERT_TRUE(effect.isValid());
        ASSERT_EQ(effect.initialize(context.getUnknown()), kResultOk);
        EXPECT_EQ(effect.getComponent()->getBusCount(kAudio, kInput), 2);
        EXPECT_EQ(effect.getProcessor()->getLatencySamples(), 32u);
        EXPECT_EQ(effect.getController()->createView("editor"), nullptr);
        ASSERT_EQ(effect.getController()->setParamNormalized('Inpt', 0.9), kResultOk);
        ProcessHarness harness(effect);
        for (int32 sampleSize : {kSample32, kSample64}) {
            ASSERT_EQ(harness.start(48000.0, kBlock, sampleSize), kResultOk);
            AudioBlock block(sampleSize, kBlock, {2, 2}, {2});
            double peak = 0.0;
            for (int32 round = 0; round < 20; ++round) {
                for (int32 n = 0; n < kBlock; ++n)
                    for (int32 c = 0; c < 2; ++c)
                        block.setInput(0, c, n, 0.8 * std::sin(0.02 * (round * kBlock + n)));
                ASSERT_EQ(harness.process(block, kBlock), kResultOk);
                for (int32 n = 0; n < kBlock; ++n) {
                    const double sample = block.getOutput(0, 0, n);
                    ASSERT_TRUE(std::isfinite(sample));
                    peak = std::fmax(peak, std::fabs(sample));
                }
            }
            EXPECT_GT(peak, 0.01) << sampleSize;
            ParamValue reduction = 0.0;
            ASSERT_TRUE(harness.getOutputChanges().lastValue('MtGR', reduction));
            EXPECT_GT(reduction, 0.05) << sampleSize;
            EXPECT_EQ(harness.setActive(false), kResultOk);
        }
        auto state = owned(new MemoryStream);
        ASSERT_EQ(effect.getComponent()->getState(state), kResultOk);
        EXPECT_EQ(state->getSize(), 664);
    }
    EXPECT_EQ(context.referenceCount(), 1u);
}

} // namespace

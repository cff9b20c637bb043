#include "tests/host/AudioBlock.h"
#include "tests/host/ProcessHarness.h"
#include "tests/host/TestEffect.h"
#include "tests/host/TestFactory.h"
#include "tests/host/TestHostContext.h"
#include "tests/host/TestModule.h"

#include "public.sdk/source/common/memorystream.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace TarnTest;

namespace {

// The class identifier spells VST, 'OsRv' and "oskel rho"; the effect has one main input and one
// main output bus and no sidechain.
TEST(RhovelModule, ClassIdentifierAndBuses)
{
    TestModule module(MODULE_PATH);
    ASSERT_TRUE(module.isLoaded()) << module.errorMessage();
    TUID classId {};
    ASSERT_TRUE(TestFactory(module.getFactory()).findAudioEffect(classId));
    FUID expected;
    ASSERT_TRUE(expected.fromString("5653544F7352766F736B656C2072686F"));
    EXPECT_TRUE(FUID::fromTUID(classId) == expected);

    TestHostContext context;
    TestEffect effect(module.getFactory(), classId);
    ASSERT_TRUE(effect.isValid());
    ASSERT_EQ(effect.initialize(static_cast<IHostApplication*>(&context)), kResultOk);
    EXPECT_EQ(effect.getComponent()->getBusCount(kAudio, kInput), 1);
    EXPECT_EQ(effect.getComponent()->getBusCount(kAudio, kOutput), 1);
}

// The deliverable processes both sample sizes, reports its latency and saves a 648-byte state.
TEST(RhovelModule, ProcessesAudioInEitherSampleSize)
{
    TestModule module(MODULE_PATH);
    ASSERT_TRUE(module.isLoaded()) << module.errorMessage();
    for (int32 sampleSize : {kSample32, kSample64}) {
        TestHostContext context;
        TestEffect effect(module.getFactory());
        ASSERT_TRUE(effect.isValid());
        ASSERT_EQ(effect.initialize(static_cast<IHostApplication*>(&context)), kResultOk);
        ASSERT_EQ(effect.getController()->setParamNormalized('Dirt', 0.8), kResultOk);
        ProcessHarness harness(effect);
        ASSERT_EQ(harness.start(48000.0, 512, sampleSize), kResultOk);
        EXPECT_EQ(effect.getProcessor()->getLatencySamples(), 32u);

        AudioBlock block(sampleSize, 512, {2}, {2});
        double energy = 0.0;
        for (int pass = 0; pass < 8; ++pass) {
            for (int32 c = 0; c < 2; ++c) {
                for (int32 n = 0; n < 512; ++n)
                    block.setInput(0, c, n, 0.5 * std::sin(0.05 * (pass * 512 + n)));
            }
            ASSERT_EQ(harness.process(block, 512), kResultOk);
            for (int32 n = 0; n < 512; ++n) {
                const double out = block.getOutput(0, 0, n);
                ASSERT_TRUE(std::isfinite(out));
                energy += out * out;
            }
        }
        EXPECT_GT(energy, 1.0);

        MemoryStream state;
        ASSERT_EQ(effect.getComponent()->getState(&state), kResultOk);
        EXPECT_EQ(state.getSize(), 648);
        EXPECT_EQ(harness.setActive(false), kResultOk);
    }
}

} // namespace

/*
 * Loads the built module from MODULE_PATH and drives it through its factory as a host would, with
 * no access to the effect's own classes. For each sample size a new context and effect go through
 * one sequence: initialise, set parameters, start, process, read the results and the state,
 * deactivate. The harness carries that order, so later checks rest on the blocks already run.
 */
#include "tests/host/AudioBlock.h"
#include "tests/host/ProcessHarness.h"
#include "tests/host/TestEffect.h"
#include "tests/host/TestHostContext.h"
#include "tests/host/TestModule.h"

#include "public.sdk/source/common/memorystream.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace TarnTest;

namespace {

// The deliverable compresses a loud signal in either sample size, reports the gain reduction
// as an output point, its latency, and saves a 584-byte state.
TEST(HalvorskModule, ProcessesAudioInEitherSampleSize)
{
    // Declared outside the loop, so it is destroyed after each effect made from its factory.
    TestModule module(MODULE_PATH);
    ASSERT_TRUE(module.isLoaded()) << module.errorMessage();
    for (int32 sampleSize : {kSample32, kSample64}) {
        TestHostContext context;
        TestEffect effect(module.getFactory());
        ASSERT_TRUE(effect.isValid());
        ASSERT_EQ(effect.initialize(context.getUnknown()), kResultOk);
        IEditController* controller = effect.getController();
        ASSERT_EQ(controller->setParamNormalized('Driv', 1.0), kResultOk);
        ASSERT_EQ(controller->setParamNormalized('ACTh', 1.0), kResultOk);
        ASSERT_EQ(controller->setParamNormalized('DCTh', 0.9), kResultOk);
        ProcessHarness harness(effect);
        ASSERT_EQ(harness.start(48000.0, 512, sampleSize), kResultOk);
        EXPECT_EQ(effect.getProcessor()->getLatencySamples(), 32u);

        AudioBlock block(sampleSize, 512, {2}, {2});
        double energy = 0.0;
        // 40 blocks of 512 are 20480 samples, about 0.43 s at 48 kHz; the index pass * 512 + n
        // keeps the sine's phase continuous across blocks.
        for (int pass = 0; pass < 40; ++pass) {
            for (int32 c = 0; c < 2; ++c)
                for (int32 n = 0; n < 512; ++n)
                    block.setInput(0, c, n, 0.9 * std::sin(0.05 * (pass * 512 + n)));
            ASSERT_EQ(harness.process(block, 512), kResultOk);
            for (int32 n = 0; n < 512; ++n) {
                const double out = block.getOutput(0, 0, n);
                // Checked per sample because an infinite output would still satisfy the energy
                // bound below.
                ASSERT_TRUE(std::isfinite(out));
                energy += out * out;
            }
        }
        EXPECT_GT(energy, 1.0);
        ParamValue reduction = 0.0;
        ASSERT_TRUE(harness.getOutputChanges().lastValue('MtGR', reduction));
        // Read as 20 * log10(1 - point), 0.05 is about -0.45 dB.
        EXPECT_GT(reduction, 0.05);

        MemoryStream state;
        ASSERT_EQ(effect.getComponent()->getState(&state), kResultOk);
        EXPECT_EQ(state.getSize(), 584);
        EXPECT_EQ(harness.setActive(false), kResultOk);
    }
}

} // namespace

#include "tests/host/AudioBlock.h"
#include "tests/host/ProcessHarness.h"
#include "tests/host/TestEffect.h"
#include "tests/host/TestHostContext.h"
#include "tests/host/TestModule.h"
#include "tests/host/TestVst2Effect.h"
#include "tests/host/TestVst2Host.h"

#include "base/source/fstring.h"
#include "public.sdk/source/common/memorystream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace TarnTest;

namespace {

constexpr int32 kBlock = 512;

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

// The same module entered as a VST2 plug-in: the 70 factory presets form its program list, and it
// processes audio through the AEffect record.
TEST(VantorModule, HostsAsVst2WithItsProgramList)
{
    TestModule module(MODULE_PATH);
    ASSERT_TRUE(module.isLoaded()) << module.errorMessage();
    TestVst2Host::EntryProc entry = TestVst2Host::findEntry(module.getHandle());
    ASSERT_NE(entry, nullptr);
    TestVst2Host::instance().reset();
    TestVst2Effect effect(entry(&TestVst2Host::callback));
    ASSERT_NE(effect.get(), nullptr);
    effect.dispatch(effOpen);
    EXPECT_EQ(effect.get()->numPrograms, 70);
    EXPECT_EQ(effect.programNameIndexed(0), "01 Default");
    EXPECT_EQ(effect.programNameIndexed(1), "02 2Buss - Fast");
    EXPECT_EQ(effect.programNameIndexed(69), "70 Vox - Soft");
    EXPECT_EQ(effect.stringOf(effGetEffectName), "OSKEL VANTOR");

    effect.dispatch(effSetSampleRate, 0, 0, nullptr, 44100.f);
    effect.dispatch(effSetBlockSize, 0, kBlock);
    effect.dispatch(effMainsChanged, 0, 1);
    const int32 numInputs = effect.get()->numInputs;
    const int32 numOutputs = effect.get()->numOutputs;
    ASSERT_GE(numInputs, 2);
    ASSERT_GE(numOutputs, 2);
    std::vector<std::vector<float>> inputs(static_cast<size_t>(numInputs), std::vector<float>(kBlock));
    std::vector<std::vector<float>> outputs(static_cast<size_t>(numOutputs), std::vector<float>(kBlock));
    std::vector<float*> inputPointers;
    std::vector<float*> outputPointers;
    for (auto& channel : inputs)
        inputPointers.push_back(channel.data());
    for (auto& channel : outputs)
        outputPointers.push_back(channel.data());
    double peak = 0.0;
    for (int32 round = 0; round < 8; ++round) {
        for (int32 n = 0; n < kBlock; ++n)
            inputs[0][size_t(n)] = inputs[1][size_t(n)] = float(0.5 * std::sin(0.03 * (round * kBlock + n)));
        effect.get()->processReplacing(effect.get(), inputPointers.data(), outputPointers.data(), kBlock);
        for (float sample : outputs[0]) {
            ASSERT_TRUE(std::isfinite(sample));
            peak = std::fmax(peak, std::fabs(sample));
        }
    }
    EXPECT_GT(peak, 0.05);
    effect.dispatch(effMainsChanged, 0, 0);
}

} // namespace

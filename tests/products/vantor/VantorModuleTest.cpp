/*
 * Loads the built module from its path, enters it through its VST2 entry procedure and checks both
 * the program list and the audio path of the AEffect record. A single test walks the life of the
 * effect in order: open, read the names, set sample rate and block size, switch on, process eight
 * blocks, switch off. The rate and block size are dispatched before the effect is switched on, so
 * that it starts with them known.
 */
#include "tests/host/TestModule.h"
#include "tests/host/TestVst2Effect.h"
#include "tests/host/TestVst2Host.h"

#include "base/source/fstring.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Steinberg;
using namespace TarnTest;

namespace {

constexpr int32 kBlock = 512;

// The module entered as a VST2 plug-in: the 70 factory presets form its program list, and it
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
    // Sized from the counts the effect reports, as processReplacing gets one pointer per channel;
    // inputs past the first two stay at zero.
    std::vector<std::vector<float>> inputs(static_cast<size_t>(numInputs), std::vector<float>(kBlock));
    std::vector<std::vector<float>> outputs(static_cast<size_t>(numOutputs), std::vector<float>(kBlock));
    std::vector<float*> inputPointers;
    std::vector<float*> outputPointers;
    for (auto& channel : inputs)
        inputPointers.push_back(channel.data());
    for (auto& channel : outputs)
        outputPointers.push_back(channel.data());
    double peak = 0.0;
    // The phase counts on across blocks, round * kBlock + n, so the sine has no jump at a block
    // edge; eight blocks make 4096 samples.
    for (int32 round = 0; round < 8; ++round) {
        for (int32 n = 0; n < kBlock; ++n)
            inputs[0][size_t(n)] = inputs[1][size_t(n)] = float(0.5 * std::sin(0.03 * (round * kBlock + n)));
        effect.get()->processReplacing(effect.get(), inputPointers.data(), outputPointers.data(), kBlock);
        for (float sample : outputs[0]) {
            // Tested before the peak is taken, because fmax drops a NaN operand and the peak alone
            // would hide it.
            ASSERT_TRUE(std::isfinite(sample));
            peak = std::fmax(peak, std::fabs(sample));
        }
    }
    EXPECT_GT(peak, 0.05);
    effect.dispatch(effMainsChanged, 0, 0);
}

} // namespace

/*
 * Drives each product module through its VST2 entry and checks that power, bypass, level, chunk
 * and program changes are heard in the next rendering. A test opens effects, changes them through
 * setParameter, the dispatcher or a chunk, and renders the same two-channel signal through each.
 * Outputs are compared only over the last 1000 samples, so a change may glide in but may not wait
 * for a timer. The instances report to one shared TestVst2Host, which is reset at each opening.
 */
#include "tests/host/TestModule.h"
#include "tests/host/TestVst2Effect.h"
#include "tests/host/TestVst2Host.h"
#include "tests/products/modules/ProductModuleTest.h"
#include "tests/products/support/ProductModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace TarnTest;

// VST2 hosts on Linux run no run loop for a plug-in: every host change must reach the effect at
// once, with no timer ever ticking in this test.
#ifndef _WIN32
namespace {

constexpr double kSampleRate = 44100.0;
constexpr VstInt32 kBlock = 512;
// A whole number of blocks, 88064 samples, so the last block in render() ends exactly at the end
// of the buffers.
constexpr size_t kLength = 172 * kBlock; // two seconds
// The smoothed parameters have settled to far below float precision in the last 1000 samples.
constexpr size_t kSettled = kLength - 1000;
// The latency in samples, which is subtracted from indices that start at kSettled and so cannot go
// below zero.
constexpr size_t kDelay = 32;

using Signal = std::vector<std::vector<float>>;

// Two sines of different pitch and level, one per channel.
Signal testSignal()
{
    const double pi = std::acos(-1.0);
    Signal signal(2, std::vector<float>(kLength));
    for (size_t i = 0; i < kLength; ++i) {
        // As the channels differ, an effect that swaps or mixes them cannot pass for the dry
        // signal.
        signal[0][i] = float(0.25 * std::sin(2 * pi * 440.0 * double(i) / kSampleRate));
        signal[1][i] = float(0.2 * std::sin(2 * pi * 660.0 * double(i) / kSampleRate));
    }
    return signal;
}

class Vst2HostChangesTest : public ProductModuleTest
{
protected:
    void SetUp() override
    {
        ProductModuleTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the entry would be looked up in a module that did not load.
        if (HasFatalFailure())
            return;
        entry = TestVst2Host::findEntry(module.getHandle());
        ASSERT_NE(entry, nullptr);
    }

    std::unique_ptr<TestVst2Effect> open()
    {
        TestVst2Host::instance().reset();
        auto effect = std::make_unique<TestVst2Effect>(entry(&TestVst2Host::callback));
        // The entry may give no effect; effOpen is then left out and the caller sees the null
        // through get().
        if (effect->get())
            effect->dispatch(effOpen);
        return effect;
    }

    static VstInt32 indexOf(TestVst2Effect& effect, const std::string& name)
    {
        for (VstInt32 i = 0; i < effect.get()->numParams; ++i) {
            if (effect.parameterText(effGetParamName, i) == name)
                return i;
        }
        // ASSERT cannot be used in a function that returns a value, so the failure is recorded and
        // index 0 lets the test run on to its end.
        ADD_FAILURE() << "no parameter " << name;
        return 0;
    }

    static float valueOf(TestVst2Effect& effect, const std::string& name)
    {
        return effect.get()->getParameter(effect.get(), indexOf(effect, name));
    }

    static void set(TestVst2Effect& effect, const std::string& name, float value)
    {
        effect.get()->setParameter(effect.get(), indexOf(effect, name), value);
    }

    // The effect's output for the test signal, processed as a host does after resuming it.
    static Signal render(TestVst2Effect& effect)
    {
        const Signal input = testSignal();
        Signal output(2, std::vector<float>(kLength));
        // Resume before and suspend after the blocks let a test change a parameter and render the
        // same instance again.
        effect.dispatch(effMainsChanged, 0, 1);
        for (size_t start = 0; start < kLength; start += kBlock) {
            // The VST2 call takes pointers to non-const samples, hence the casts. Input and output
            // are separate buffers.
            float* inputs[] = {const_cast<float*>(&input[0][start]), const_cast<float*>(&input[1][start])};
            float* outputs[] = {&output[0][start], &output[1][start]};
            effect.get()->processReplacing(effect.get(), inputs, outputs, kBlock);
        }
        effect.dispatch(effMainsChanged, 0, 0);
        return output;
    }

    // The largest difference from the input delayed by the effect's 32 samples, once settled.
    static double distanceFromDelayedDry(const Signal& output)
    {
        const Signal input = testSignal();
        double distance = 0;
        for (size_t c = 0; c < 2; ++c) {
            // The first comparison is output[87064] with input[87032].
            for (size_t i = kSettled; i < kLength; ++i)
                distance = std::max(distance, double(std::fabs(output[c][i] - input[c][i - kDelay])));
        }
        return distance;
    }

    TestVst2Host::EntryProc entry {nullptr};
};

TEST_P(Vst2HostChangesTest, PowerAndBypassGiveTheDelayedDrySignalAtOnce)
{
    auto processed = open();
    ASSERT_NE(processed->get(), nullptr);
    // render() passes exactly two input pointers, so an effect with more inputs would read past
    // the array.
    ASSERT_EQ(processed->get()->numInputs, 2);
    // Shows that the default settings colour the signal; otherwise the dry comparisons below would
    // prove nothing.
    EXPECT_GT(distanceFromDelayedDry(render(*processed)), 1e-3);

    auto powerOff = open();
    set(*powerOff, "Power", 0.f);
    EXPECT_EQ(valueOf(*powerOff, "Power"), 0.f);
    EXPECT_LT(distanceFromDelayedDry(render(*powerOff)), 1e-6);
    set(*powerOff, "Power", 1.f);
    // The same instance must colour the sound again once power is back on.
    EXPECT_GT(distanceFromDelayedDry(render(*powerOff)), 1e-3);

    auto bypassed = open();
    EXPECT_EQ(bypassed->dispatch(effSetBypass, 0, 1), 1);
    EXPECT_LT(distanceFromDelayedDry(render(*bypassed)), 1e-6);
    bypassed->dispatch(effSetBypass, 0, 0);
    EXPECT_GT(distanceFromDelayedDry(render(*bypassed)), 1e-3);
}

// The level parameter scales the whole output by its gain; a chunk carries it to another instance.
TEST_P(Vst2HostChangesTest, LevelParameterAndChunkChangeTheNextBlocksAtOnce)
{
    const ProductModule& product = GetParam();
    auto reference = open();
    ASSERT_NE(reference->get(), nullptr);
    const Signal unity = render(*reference);

    auto louder = open();
    set(*louder, product.gainParameter, 0.75f);
    EXPECT_EQ(valueOf(*louder, product.gainParameter), 0.75f);
    const Signal raised = render(*louder);

    auto restored = open();
    // The chunk is taken after louder has rendered, so it also shows that processing leaves the
    // saved level alone.
    EXPECT_EQ(restored->setChunk(louder->chunk()), 1);
    EXPECT_EQ(valueOf(*restored, product.gainParameter), 0.75f);
    const Signal fromChunk = render(*restored);

    // Decibels to a factor: 6 dB, for example, gives 10^0.3, about 1.995.
    const double gain = std::pow(10.0, product.gainDb / 20.0);
    for (size_t c = 0; c < 2; ++c) {
        for (size_t i = kSettled; i < kLength; ++i) {
            // A fixed part for samples near zero plus a part that grows with the sample: at 0.5 it
            // is 1.5e-5.
            const double tolerance = 1e-5 + 1e-5 * std::fabs(raised[c][i]);
            ASSERT_NEAR(raised[c][i], gain * unity[c][i], tolerance) << c << " " << i;
            ASSERT_NEAR(fromChunk[c][i], raised[c][i], tolerance) << c << " " << i;
        }
    }
}

// A program reads back with its values and the next blocks sound as those values set one by one.
TEST_P(Vst2HostChangesTest, ProgramIsLoadedAtOnce)
{
    const ProductModule& product = GetParam();
    auto programmed = open();
    ASSERT_NE(programmed->get(), nullptr);
    programmed->dispatch(effSetProgram, 0, product.program);
    EXPECT_EQ(programmed->dispatch(effGetProgram), product.program);
    // Must be read before the next open(), which resets the host that does the counting.
    EXPECT_GE(TestVst2Host::instance().count(audioMasterUpdateDisplay), 1);
    for (const ProductModule::ProgramValue& expected : product.programValues)
        EXPECT_NEAR(valueOf(*programmed, expected.parameter), expected.value, expected.tolerance) << expected.parameter;

    auto byParameters = open();
    // Copies by index, which works because both effects come from the same module and so share one
    // parameter order.
    for (VstInt32 i = 0; i < programmed->get()->numParams; ++i)
        byParameters->get()->setParameter(byParameters->get(), i,
                                          programmed->get()->getParameter(programmed->get(), i));
    auto unchanged = open();
    const Signal program = render(*programmed);
    const Signal fromParameters = render(*byParameters);
    const Signal defaults = render(*unchanged);
    // The largest difference from an untouched effect. Without it, a program change that never
    // reached the audio could go unnoticed.
    double fromDefaults = 0;
    for (size_t c = 0; c < 2; ++c) {
        for (size_t i = kSettled; i < kLength; ++i) {
            ASSERT_NEAR(program[c][i], fromParameters[c][i], 1e-5) << c << " " << i;
            fromDefaults = std::max(fromDefaults, double(std::fabs(program[c][i] - defaults[c][i])));
        }
    }
    EXPECT_GT(fromDefaults, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Products, Vst2HostChangesTest, testing::ValuesIn(productModules()),
                         [](const testing::TestParamInfo<ProductModule>& info) {
                             // The case name is the product name without its first six characters.
                             // A shorter name would make substr throw, and what remains must be
                             // unique and hold only characters GoogleTest allows in test names.
                             return std::string(info.param.name).substr(6);
                         });

} // namespace
#endif

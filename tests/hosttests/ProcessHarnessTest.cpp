/*
 * Runs the test effect through ProcessHarness and checks what reaches the effect and what comes
 * back: samples, parameter changes, silence flags and the process context. The fixture loads the
 * module and initialises the effect; each test then calls start with a sample rate, block size and
 * sample size, fills an AudioBlock and passes it to process. The block's sample size and length
 * have to fit what start was given. The harness keeps the last process data, the output changes
 * and the running context, which the tests read after each call.
 */
#include "tests/host/AudioBlock.h"
#include "tests/host/ProcessHarness.h"
#include "tests/host/TestEffect.h"
#include "tests/host/TestHostContext.h"
#include "tests/host/TestModule.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace TarnTest;

namespace {

// Frames per block, used both as the maximum given to start and as the size of the test blocks.
constexpr int32 kBlock = 64;

// The test-only product module, initialised and ready to process.
class ProcessHarnessTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The members are built before SetUp runs, so a failed load first shows here. A fatal
        // failure in SetUp makes GoogleTest skip the test body, which may therefore rely on an
        // initialised effect.
        ASSERT_TRUE(module.isLoaded()) << module.errorMessage();
        ASSERT_TRUE(effect.isValid());
        ASSERT_EQ(effect.initialize(context.getUnknown()), kResultOk);
    }

    // The index starts from 1 so that the first sample is not zero, and each channel has its own
    // frequency, so swapped or shifted channels are noticed. Channel 0 begins with 0.5 * sin(0.1),
    // about 0.05.
    static double testSample(int32 channel, int32 index) { return 0.5 * std::sin(0.1 * (index + 1) * (channel + 1)); }

    static void fillMain(AudioBlock& block)
    {
        for (int32 c = 0; c < 2; ++c) {
            for (int32 i = 0; i < kBlock; ++i)
                block.setInput(0, c, i, testSample(c, i));
        }
    }

    // Declared in the order a host builds them; the effect goes first on destruction.
    TestModule module {MODULE_PATH};
    TestHostContext context;
    // The initialiser reads the module's factory, so this member has to stay below `module`, and
    // `harness` below this one.
    TestEffect effect {module.getFactory()};
    ProcessHarness harness {effect};
};

TEST_F(ProcessHarnessTest, ProcessesEitherSampleSizeInPlaceOrNot)
{
    for (int32 sampleSize : {kSample32, kSample64}) {
        for (bool inPlace : {false, true}) {
            ASSERT_EQ(harness.start(48000.0, kBlock, sampleSize), kResultOk);
            AudioBlock block(sampleSize, kBlock, {2, 2}, {2}, inPlace);
            fillMain(block);
            ASSERT_EQ(harness.process(block, kBlock), kResultOk);
            for (int32 c = 0; c < 2; ++c) {
                for (int32 i = 0; i < kBlock; i += 7) {
                    // A 32-bit block has already rounded the input to float, so the expected value
                    // takes the same rounding and can be compared exactly. The gain is at its
                    // default, which leaves the samples unchanged.
                    const double expected =
                        sampleSize == kSample32 ? double(float(testSample(c, i))) : testSample(c, i);
                    EXPECT_EQ(block.getOutput(0, c, i), expected);
                }
            }
            EXPECT_EQ(harness.getLastData().numSamples, kBlock);
            EXPECT_EQ(harness.getLastData().symbolicSampleSize, sampleSize);
            // VST 3 allows a new processing setup only while the component is inactive, so each
            // pass ends by deactivating it before start runs again.
            EXPECT_EQ(harness.setActive(false), kResultOk);
        }
    }
}

TEST_F(ProcessHarnessTest, RejectsBlocksThatDoNotFitTheSetup)
{
    ASSERT_EQ(harness.start(44100.0, kBlock, kSample64), kResultOk);
    AudioBlock floats(kSample32, kBlock, {2}, {2});
    EXPECT_EQ(harness.process(floats, kBlock), kInvalidArgument);
    AudioBlock doubles(kSample64, kBlock, {2}, {2});
    // One frame more than the 64 given to start is refused; the same block with exactly 64 frames
    // passes below.
    EXPECT_EQ(harness.process(doubles, kBlock + 1), kInvalidArgument);
    EXPECT_EQ(harness.process(doubles, kBlock), kResultOk);
}

TEST_F(ProcessHarnessTest, CapturesOutputChangesOfEachBlockFromTheActiveSidechain)
{
    ASSERT_EQ(harness.start(44100.0, kBlock), kResultOk);
    AudioBlock block(kSample32, kBlock, {2, 2}, {2});
    fillMain(block);
    block.setInput(1, 0, 10, 0.25);
    ParamValue meter = -1.0;

    ASSERT_EQ(harness.process(block, kBlock), kResultOk);
    ASSERT_TRUE(harness.getOutputChanges().lastValue('MtGR', meter));
    // The sidechain bus is still inactive, so its 0.25 is ignored and the meter follows the main
    // input, whose sine peaks just under 0.5.
    EXPECT_GT(meter, 0.4);

    ASSERT_EQ(effect.getComponent()->activateBus(kAudio, kInput, 1, true), kResultOk);
    ASSERT_EQ(harness.process(block, kBlock), kResultOk);
    ASSERT_TRUE(harness.getOutputChanges().lastValue('MtGR', meter));
    // With the bus active the meter reads the sidechain's single sample of 0.25, which float holds
    // exactly.
    EXPECT_EQ(meter, 0.25);
    EXPECT_EQ(harness.getOutputChanges().getParameterCount(), 1);
}

TEST_F(ProcessHarnessTest, HandsInputChangesToOneBlockOnly)
{
    ASSERT_EQ(harness.start(44100.0, kBlock, kSample32, kOffline), kResultOk);
    AudioBlock block(kSample32, kBlock, {2}, {2});
    fillMain(block);
    // Two points for one parameter in one block: the later one, at frame 30, decides the value
    // left at the end.
    harness.getInputChanges().addPoint('Gain', 0, 0.2);
    harness.getInputChanges().addPoint('Gain', 30, 0.9);
    ASSERT_EQ(harness.process(block, kBlock), kResultOk);
    EXPECT_EQ(effect.getController()->getParamNormalized('Gain'), 0.9);
    EXPECT_EQ(harness.getInputChanges().getParameterCount(), 0);

    // Had the harness kept the old points, the next block would set the gain back to 0.9.
    effect.getController()->setParamNormalized('Gain', 0.5);
    ASSERT_EQ(harness.process(block, kBlock), kResultOk);
    EXPECT_EQ(effect.getController()->getParamNormalized('Gain'), 0.5);
}

TEST_F(ProcessHarnessTest, PassesSilenceFlagsAndMovesTheContextOn)
{
    ASSERT_EQ(harness.start(44100.0, kBlock), kResultOk);
    harness.setTempo(96.0);
    EXPECT_TRUE(harness.getContext().state & ProcessContext::kTempoValid);
    AudioBlock block(kSample32, kBlock, {2, 2}, {2});
    // Puts a stray value into the output, so the zero read after processing proves that the effect
    // cleared it.
    block.setOutput(0, 1, 3, 0.7);
    // The flags hold one bit per channel: 3 is binary 11, both channels of the main bus silent.
    block.setInputSilence(0, 3);
    ASSERT_EQ(harness.process(block, kBlock), kResultOk);
    EXPECT_EQ(block.output(0).silenceFlags, 3u);
    EXPECT_EQ(block.getOutput(0, 1, 3), 0.0);
    ASSERT_EQ(harness.process(block, 10), kResultOk);
    // The position advances by the frames really processed, 64 + 10 = 74, not by whole blocks.
    EXPECT_EQ(harness.getContext().projectTimeSamples, kBlock + 10);
    EXPECT_EQ(harness.getLastData().processContext, &harness.getContext());
    harness.setContextEnabled(false);
    ASSERT_EQ(harness.process(block, kBlock), kResultOk);
    EXPECT_EQ(harness.getLastData().processContext, nullptr);
}

} // namespace

/*
 * Runs process on small hand-built blocks and checks what reaches the product and what is left in
 * the outputs. A Block ties samples, channel pointers and buses into one ProcessData; a test
 * alters some part of it, calls process, then reads the buffers, the silence flags and the records
 * kept by the test effect. Main inputs hold 0.5, keys 0.25 and outputs 9, so a sample's value
 * tells where it came from and a 9 means nobody wrote there.
 */
#include "tests/host/TestParameterChanges.h"
#include "tests/testproduct/TestFxEffect.h"

#include "pluginterfaces/vst/ivstparameterchanges.h"
#include "pluginterfaces/vst/ivstprocesscontext.h"
#include "pluginterfaces/vst/vstspeaker.h"

#include <gtest/gtest.h>
#include <xmmintrin.h>

#include <vector>

using namespace Steinberg;
using namespace Steinberg::Vst;
using TarnTest::TestFxEffect;

namespace {

constexpr int32 kFrames = 16;

// Stereo main input and output (and a stereo key input) of one sample type.
template <typename Sample>
struct Block
{
    // The bus structures point into this same object, so a Block must not be copied or moved once
    // built. Because they refer to the pointer arrays and not directly to the samples, a test can
    // swap a channel pointer afterwards and process will see it.
    Block()
    {
        for (int32 c = 0; c < 2; ++c) {
            in[c].assign(kFrames, Sample(0.5));
            key[c].assign(kFrames, Sample(0.25));
            out[c].assign(kFrames, Sample(9));
            inPointers[c] = in[c].data();
            keyPointers[c] = key[c].data();
            outPointers[c] = out[c].data();
        }
        bind(buses[0], inPointers);
        bind(buses[1], keyPointers);
        bind(output, outPointers);
        data.symbolicSampleSize = sizeof(Sample) == 4 ? kSample32 : kSample64;
        data.numSamples = kFrames;
        data.numInputs = 2;
        data.numOutputs = 1;
        data.inputs = buses;
        data.outputs = &output;
    }
    static void bind(AudioBusBuffers& bus, Sample** channels)
    {
        bus.numChannels = 2;
        bus.silenceFlags = 0;
        // The choice is made at compile time because only the member matching Sample accepts this
        // pointer type; the other branch would not compile.
        if constexpr (sizeof(Sample) == 4)
            bus.channelBuffers32 = channels;
        else
            bus.channelBuffers64 = channels;
    }
    std::vector<Sample> in[2], key[2], out[2];
    Sample* inPointers[2];
    Sample* keyPointers[2];
    Sample* outPointers[2];
    AudioBusBuffers buses[2] {};
    AudioBusBuffers output {};
    ProcessData data;
};

struct ProcessFixture : ::testing::Test
{
    void SetUp() override { ASSERT_EQ(effect->initialize(nullptr), kResultOk); }
    void TearDown() override
    {
        effect->terminate();
        effect->release();
    }
    // Setting up also maps parameters, so tests that look at mappedIds clear it after this call. A
    // failed assertion here leaves only this helper, not the test that called it.
    void setMode(int32 mode)
    {
        ProcessSetup setup {mode, kSample32, 512, 48000.0};
        ASSERT_EQ(effect->setupProcessing(setup), kResultOk);
    }
    TestFxEffect* effect = new TestFxEffect();
};

} // namespace

TEST_F(ProcessFixture, PassesMainInputsAndUsesThemAsKeysWithoutSidechain)
{
    Block<float> block;
    EXPECT_EQ(effect->process(block.data), kResultOk);
    EXPECT_EQ(effect->processCalls, 1);
    // The product gets the main channels first and then the keys. Comparing addresses instead of
    // samples shows that it was handed the host's own buffers.
    const std::vector<const void*> expected = {block.inPointers[0], block.inPointers[1], block.inPointers[0],
                                               block.inPointers[1]};
    EXPECT_EQ(effect->lastChannels, expected);
    // The last frame of the second channel is checked because it is wrong if a channel or the end
    // of the block was left out.
    EXPECT_EQ(block.out[1][kFrames - 1], 0.5f);
    EXPECT_EQ(block.output.silenceFlags, 0u);
}

TEST_F(ProcessFixture, ActiveSidechainSuppliesTheKeys)
{
    // The key bus is connected in every Block, but it is used only after this activation; the test
    // above has the same bus and ignores it.
    effect->activateBus(kAudio, kInput, 1, true);
    Block<double> block;
    effect->process(block.data);
    const std::vector<const void*> expected = {block.inPointers[0], block.inPointers[1], block.keyPointers[0],
                                               block.keyPointers[1]};
    EXPECT_EQ(effect->lastChannels, expected);
    EXPECT_EQ(block.out[0][0], 0.5);
}

TEST_F(ProcessFixture, SilentInputSkipsTheProductAndZeroesOutputs)
{
    Block<float> block;
    // Each channel has one flag bit, so 0b11 marks both channels of the stereo input as silent.
    block.buses[0].silenceFlags = 0b11;
    ProcessContext context {};
    context.state = ProcessContext::kTempoValid;
    context.tempo = 90.0;
    block.data.processContext = &context;
    EXPECT_EQ(effect->process(block.data), kResultOk);
    EXPECT_EQ(effect->processCalls, 0);
    EXPECT_EQ(block.output.silenceFlags, 0b11u);
    EXPECT_EQ(block.out[0], std::vector<float>(kFrames, 0.0f));
    // The context carries a valid tempo of 90, yet 120 stays: a silent block ends before the tempo
    // is read.
    EXPECT_EQ(effect->getTempo(), 120.0);
}

TEST_F(ProcessFixture, SilentInputLeavesSharedBuffersAlone)
{
    Block<float> block;
    block.buses[0].silenceFlags = 0b11;
    // The second output now shares its buffer with the second input, as when a host processes in
    // place. That buffer must keep its 0.5 samples, while the separate first output is zeroed.
    block.outPointers[1] = block.inPointers[1];
    effect->process(block.data);
    EXPECT_EQ(block.in[1], std::vector<float>(kFrames, 0.5f));
    EXPECT_EQ(block.out[0], std::vector<float>(kFrames, 0.0f));
}

TEST_F(ProcessFixture, PartlySilentInputIsProcessed)
{
    Block<float> block;
    block.buses[0].silenceFlags = 0b01;
    // The output flags start out set, so the test can see that processing clears them. One silent
    // channel of two is not enough to skip the product.
    block.output.silenceFlags = 0b11;
    effect->process(block.data);
    EXPECT_EQ(effect->processCalls, 1);
    EXPECT_EQ(block.output.silenceFlags, 0u);
}

TEST_F(ProcessFixture, TempoFollowsOnlyValidContexts)
{
    Block<float> block;
    ProcessContext context {};
    // The state is still 0 here, so the 140 is not marked as valid and the tempo stays at 120
    // until the flag is set below.
    context.tempo = 140.0;
    block.data.processContext = &context;
    effect->process(block.data);
    EXPECT_EQ(effect->getTempo(), 120.0);
    context.state = ProcessContext::kTempoValid;
    effect->process(block.data);
    EXPECT_EQ(effect->getTempo(), 140.0);
}

TEST_F(ProcessFixture, OfflineAppliesTheLastPointOfEachQueueOnce)
{
    setMode(kOffline);
    Block<float> block;
    TarnTest::TestParameterChanges changes;
    // Of the three points only the last, 0.9 at offset 9, is applied, so Gain is mapped once and
    // not three times.
    changes.addPoint('Gain', 0, 0.2);
    changes.addPoint('Gain', 5, 0.5);
    changes.addPoint('Gain', 9, 0.9);
    int32 index = 0;
    // With no last point to take, this queue must leave Mode unmapped.
    changes.addParameterData('Mode', index); // a queue without points
    block.data.inputParameterChanges = &changes;
    effect->mappedIds.clear();
    effect->process(block.data);
    EXPECT_EQ(effect->mappedIds, std::vector<ParamID>({'Gain'}));
    EXPECT_DOUBLE_EQ(effect->getParamNormalized('Gain'), 0.9);
}

TEST_F(ProcessFixture, RealtimeIgnoresTheQueues)
{
    setMode(kRealtime);
    Block<float> block;
    TarnTest::TestParameterChanges changes;
    changes.addPoint('Gain', 0, 0.9);
    block.data.inputParameterChanges = &changes;
    // setMode has just mapped the parameters, so without this the list would not be empty even if
    // process ignored the queue.
    effect->mappedIds.clear();
    effect->process(block.data);
    EXPECT_TRUE(effect->mappedIds.empty());
}

TEST_F(ProcessFixture, FlushesDenormalsInsideAndRestoresTheMode)
{
    // The control register belongs to the thread, so a mode left behind would change the
    // arithmetic of whatever runs next on it.
    const unsigned int before = _mm_getcsr();
    effect->mxcsrToLeave = before | 0x6000; // the product changes the rounding mode
    Block<double> block;
    effect->process(block.data);
    // Bit 0x8000 flushes tiny results to zero and bit 0x0040 treats tiny operands as zero. Both
    // must be on while the product runs.
    EXPECT_EQ(effect->mxcsrInside & 0x8040u, 0x8040u);
    // The whole register has to return to its earlier value, including the rounding bits the
    // product changed.
    EXPECT_EQ(_mm_getcsr(), before);
}

TEST_F(ProcessFixture, InconsistentBlocksNeverReachTheProduct)
{
    struct Case
    {
        const char* name;
        void (*spoil)(Block<float>&);
    };
    // Each entry breaks one thing in an otherwise good block. The 9 channel case claims more
    // channels than the two pointers behind it, so the count has to be refused before any pointer
    // is read.
    const Case cases[] = {
        {"no input channels", [](Block<float>& b) { b.buses[0].numChannels = 0; }},
        {"a negative input channel count", [](Block<float>& b) { b.buses[0].numChannels = -1; }},
        {"more channels than any arrangement", [](Block<float>& b) { b.buses[0].numChannels = 9; }},
        {"more outputs than inputs", [](Block<float>& b) { b.buses[0].numChannels = 1; }},
        {"null channel array", [](Block<float>& b) { b.buses[0].channelBuffers32 = nullptr; }},
        {"null channel buffer", [](Block<float>& b) { b.inPointers[1] = nullptr; }},
    };
    for (const Case& c : cases) {
        // A new block for each case keeps one fault from carrying over. The effect is shared
        // between cases, so its call counter is reset by hand.
        Block<float> block;
        c.spoil(block);
        effect->processCalls = 0;
        // A refused block still reports success, and its outputs are zeroed so that the 9s do not
        // reach the host as sound.
        EXPECT_EQ(effect->process(block.data), kResultOk) << c.name;
        EXPECT_EQ(effect->processCalls, 0) << c.name;
        EXPECT_EQ(block.out[0], std::vector<float>(kFrames, 0.0f)) << c.name;
    }
}

TEST_F(ProcessFixture, ZeroChannelInputFlaggedSilentZeroesOutputs)
{
    Block<float> block;
    block.buses[0].numChannels = 0;
    // With no channels there is no flag that could be missing, so 0 already counts as fully silent
    // and both outputs are reported silent.
    block.buses[0].silenceFlags = 0;
    effect->process(block.data);
    EXPECT_EQ(effect->processCalls, 0);
    EXPECT_EQ(block.output.silenceFlags, 0b11u);
    EXPECT_EQ(block.out[1], std::vector<float>(kFrames, 0.0f));
}

TEST_F(ProcessFixture, MissingBusesEndTheBlockEarly)
{
    Block<float> block;
    block.data.numOutputs = 0;
    EXPECT_EQ(effect->process(block.data), kResultOk);
    EXPECT_EQ(effect->processCalls, 0);
    // Without an output bus there is nowhere to write, so even the buffer that is still allocated
    // keeps its 9.
    EXPECT_EQ(block.out[0][0], 9.0f);
}

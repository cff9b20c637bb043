#pragma once

#include "tests/host/AudioBlock.h"
#include "tests/host/InitialisedEffects.h"
#include "tests/host/TestHostContext.h"

#include "pluginterfaces/vst/ivstaudioprocessor.h"
#include "pluginterfaces/vst/vstspeaker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

// The behaviour that the products share, as one suite of tests over a product's traits, the
// product's own products/<key>/<Key>Behaviour.h. Each product's test program instantiates it with
// the traits class, which gives
//   Effect                  the product's effect class (with getTarget, kPower);
//   kColour                 settings under which the product audibly changes the signal, as
//                           (parameter, normalised value) pairs applied in order;
//   prepare()               makes the next block reproducible (process-wide state, if any);
//   oversampling(effect)    the oversampling factor the effect has chosen.
namespace TarnTest {

using Channels = std::vector<std::vector<double>>;

// The dry path's delay, equal to the oversampling chain's latency, and the tests' block length.
constexpr Steinberg::int32 kDelay = 32;
constexpr Steinberg::int32 kBlock = 512;

template <typename Product>
class ProductBehaviourTest : public ::testing::Test
{
protected:
    using Effect = typename Product::Effect;

    void TearDown() override { effects.releaseAll(); }

    static void colour(Effect* effect)
    {
        for (const auto& [id, value] : Product::kColour)
            effect->setParamNormalized(id, value);
    }

    // A new effect from the product's creation function, initialised with a host context.
    Effect* makeEffect()
    {
        Steinberg::FUnknown* created = TarnLib::createEffect<Effect>(nullptr);
        return effects.add(static_cast<Effect*>(static_cast<Steinberg::Vst::IAudioProcessor*>(created)));
    }

    static void start(Effect* effect, double sampleRate, Steinberg::int32 sampleSize)
    {
        Steinberg::Vst::ProcessSetup setup {Steinberg::Vst::kRealtime, sampleSize, kBlock, sampleRate};
        ASSERT_EQ(effect->setupProcessing(setup), Steinberg::kResultOk);
        ASSERT_EQ(effect->setActive(true), Steinberg::kResultOk);
    }

    static void useMono(Effect* effect)
    {
        Steinberg::Vst::SpeakerArrangement mono = Steinberg::Vst::SpeakerArr::kMono;
        ASSERT_EQ(effect->setBusArrangements(&mono, 1, &mono, 1), Steinberg::kResultOk);
    }

    // One block through the effect's process call.
    static void processBlock(Effect* effect, AudioBlock& block, Steinberg::int32 numSamples)
    {
        Steinberg::Vst::ProcessData data = block.processData(numSamples);
        ASSERT_EQ(effect->process(data), Steinberg::kResultOk);
    }

    // Runs `input` (one vector per channel) through the effect in blocks of kBlock samples.
    static Channels run(Effect* effect, const Channels& input, Steinberg::int32 sampleSize)
    {
        const auto numChannels = static_cast<Steinberg::int32>(input.size());
        const auto total = static_cast<Steinberg::int32>(input[0].size());
        AudioBlock block(sampleSize, kBlock, {numChannels}, {numChannels});
        Channels output(input.size());
        for (Steinberg::int32 at = 0; at < total; at += kBlock) {
            const Steinberg::int32 count = std::min(kBlock, total - at);
            for (Steinberg::int32 c = 0; c < numChannels; ++c)
                for (Steinberg::int32 n = 0; n < count; ++n)
                    block.setInput(0, c, n, input[size_t(c)][size_t(at + n)]);
            Product::prepare();
            processBlock(effect, block, count);
            for (Steinberg::int32 c = 0; c < numChannels; ++c) {
                const std::vector<double> samples = block.getOutputChannel(0, c, count);
                output[size_t(c)].insert(output[size_t(c)].end(), samples.begin(), samples.end());
            }
        }
        return output;
    }

    // Reproducible noise of single-precision samples, so that both sample sizes read the same.
    static Channels signal(Steinberg::int32 numChannels, Steinberg::int32 count, unsigned seed = 1)
    {
        std::mt19937 generator(seed);
        std::uniform_real_distribution<float> distribution(-0.8f, 0.8f);
        Channels channels(static_cast<size_t>(numChannels), std::vector<double>(static_cast<size_t>(count)));
        for (std::vector<double>& channel : channels)
            for (double& sample : channel)
                sample = distribution(generator);
        return channels;
    }

    // The input sample that the dry path gives at output sample n (zeros before the delay).
    static double delayed(const std::vector<double>& input, size_t n)
    {
        return n < size_t(kDelay) ? 0.0 : input[n - size_t(kDelay)];
    }

    // The per-sample glide coefficient of every smoothed value at `sampleRate`.
    static double glideCoefficient(double sampleRate) { return 1.0 - std::exp(-20.0 / sampleRate); }

private:
    InitialisedEffects<Effect> effects;
};

TYPED_TEST_SUITE_P(ProductBehaviourTest);

// 32-bit processing runs the 64-bit algorithm and narrows only the output samples.
TYPED_TEST_P(ProductBehaviourTest, FloatAndDoubleAgreeToSinglePrecision)
{
    using namespace Steinberg::Vst;
    const Channels input = this->signal(2, 4096);
    Channels outputs[2];
    const Steinberg::int32 sizes[2] = {kSample32, kSample64};
    for (int i = 0; i < 2; ++i) {
        auto* effect = this->makeEffect();
        this->colour(effect);
        this->start(effect, 48000.0, sizes[i]);
        outputs[i] = this->run(effect, input, sizes[i]);
    }
    double largestChange = 0.0;
    for (size_t c = 0; c < 2; ++c) {
        for (size_t n = 0; n < input[c].size(); ++n) {
            ASSERT_EQ(outputs[0][c][n], double(float(outputs[1][c][n]))) << "channel " << c << " sample " << n;
            largestChange = std::max(largestChange, std::fabs(outputs[1][c][n] - this->delayed(input[c], n)));
        }
    }
    EXPECT_GT(largestChange, 0.01);
}

TYPED_TEST_P(ProductBehaviourTest, OversamplingFactorFollowsTheRate)
{
    const struct
    {
        double sampleRate;
        Steinberg::int32 factor;
    } cases[] = {{44100.0, 4}, {48000.0, 4}, {49999.9, 4},  {50000.0, 2},  {88200.0, 2},
                 {96000.0, 2}, {99999.0, 2}, {100000.0, 1}, {176400.0, 1}, {192000.0, 1}};
    auto* effect = this->makeEffect();
    for (const auto& c : cases) {
        this->start(effect, c.sampleRate, Steinberg::Vst::kSample64);
        EXPECT_EQ(TypeParam::oversampling(effect), c.factor) << c.sampleRate;
        EXPECT_EQ(effect->getLatencySamples(), 32u) << c.sampleRate;
        EXPECT_EQ(effect->getTailSamples(), 0u) << c.sampleRate;
    }
}

// With "Power" off from the start the output is the dry path: the input 32 samples later, bit for
// bit, in both sample sizes, mono and stereo, also after the rate (and so every history) changed.
TYPED_TEST_P(ProductBehaviourTest, PowerOffGivesTheInputDelayedBy32Samples)
{
    using namespace Steinberg::Vst;
    for (Steinberg::int32 size : {kSample32, kSample64}) {
        for (Steinberg::int32 numChannels : {1, 2}) {
            auto* effect = this->makeEffect();
            if (numChannels == 1)
                this->useMono(effect);
            this->colour(effect);
            effect->setParamNormalized('Powr', 0.0);
            for (double rate : {44100.0, 96000.0, 192000.0}) {
                this->start(effect, rate, size);
                const Channels input = this->signal(numChannels, 1500, unsigned(rate));
                const Channels output = this->run(effect, input, size);
                for (size_t c = 0; c < input.size(); ++c)
                    for (size_t n = 0; n < input[c].size(); ++n)
                        ASSERT_EQ(output[c][n], this->delayed(input[c], n))
                            << rate << " Hz, " << numChannels << " channels, sample " << n;
            }
        }
    }
}

// Switching "Power" off or the master bypass on glides the output to the dry path with the
// smoothing coefficient (a crossfade, out = dry + (wet - dry) * power), ends on the exact dry
// path, and switching back glides the effect in again.
TYPED_TEST_P(ProductBehaviourTest, PowerAndMasterBypassGlideToTheDryPathAndBack)
{
    using namespace Steinberg::Vst;
    const double rate = 44100.0;
    const double c = this->glideCoefficient(rate);
    const struct
    {
        const char* name;
        ParamID id;
        double off;
        double on;
    } switches[] = {{"Power", 'Powr', 0.0, 1.0}, {"master bypass", 'MByp', 1.0, 0.0}};
    for (const auto& s : switches) {
        SCOPED_TRACE(s.name);
        const Channels head = this->signal(2, 2048, 1);
        const Channels tail = this->signal(2, kBlock, 2);
        auto* switched = this->makeEffect();
        auto* twin = this->makeEffect();
        for (auto* effect : {switched, twin}) {
            this->colour(effect);
            this->start(effect, rate, kSample64);
            this->run(effect, head, kSample64);
        }
        switched->setParamNormalized(s.id, s.off);
        EXPECT_EQ(switched->getTarget(TypeParam::Effect::kPower), 0.0);

        const Channels gliding = this->run(switched, tail, kSample64);
        const Channels wet = this->run(twin, tail, kSample64);
        double power = 1.0;
        for (size_t n = 0; n < size_t(kBlock); ++n) {
            power *= 1.0 - c;
            for (size_t ch = 0; ch < 2; ++ch) {
                const double dry =
                    n < size_t(kDelay) ? head[ch][head[ch].size() - size_t(kDelay) + n] : tail[ch][n - size_t(kDelay)];
                const double expected = dry + (wet[ch][n] - dry) * power;
                ASSERT_NEAR(gliding[ch][n], expected, 1e-12 * std::max(1.0, std::fabs(expected)))
                    << "channel " << ch << " sample " << n;
            }
        }

        // About two seconds later the glide has ended on the dry path itself.
        this->run(switched, this->signal(2, 88200, 3), kSample64);
        const Channels input = this->signal(2, 2048, 4);
        const Channels dry = this->run(switched, input, kSample64);
        for (size_t ch = 0; ch < 2; ++ch)
            for (size_t n = size_t(kDelay); n < input[ch].size(); ++n)
                ASSERT_EQ(dry[ch][n], input[ch][n - size_t(kDelay)]) << "channel " << ch << " sample " << n;
        if (s.id == 'MByp') {
            // The bypass holds the effect off whatever "Power" does.
            switched->setParamNormalized('Powr', 0.0);
            switched->setParamNormalized('Powr', 1.0);
            EXPECT_EQ(switched->getTarget(TypeParam::Effect::kPower), 0.0);
        }

        // Switching back starts at the dry path and glides the effect in.
        switched->setParamNormalized(s.id, s.on);
        EXPECT_EQ(switched->getTarget(TypeParam::Effect::kPower), 1.0);
        const Channels next = this->signal(2, 44100, 5);
        const Channels returning = this->run(switched, next, kSample64);
        const double firstDry = input[0][input[0].size() - size_t(kDelay)];
        EXPECT_LE(std::fabs(returning[0][0] - firstDry), 2.0 * c * (1.0 + std::fabs(firstDry) * 8.0));
        double largestChange = 0.0;
        for (size_t n = 40000; n < next[0].size(); ++n)
            largestChange = std::max(largestChange, std::fabs(returning[0][n] - next[0][n - size_t(kDelay)]));
        EXPECT_GT(largestChange, 0.01);
    }
}

// A block whose input channels are all flagged silent skips the product: the outputs are flagged
// silent and zeroed, and the dry path still holds what it held before that block. One silent
// channel of two is processed as usual.
TYPED_TEST_P(ProductBehaviourTest, SilenceFlagsSkipTheProduct)
{
    using namespace Steinberg::Vst;
    auto* effect = this->makeEffect();
    effect->setParamNormalized('Powr', 0.0);
    this->start(effect, 48000.0, kSample64);
    const Channels before = this->signal(2, kBlock, 6);
    this->run(effect, before, kSample64);

    AudioBlock block(kSample64, kBlock, {2}, {2});
    for (Steinberg::int32 c = 0; c < 2; ++c) {
        for (Steinberg::int32 n = 0; n < kBlock; ++n) {
            block.setInput(0, c, n, 0.5);
            block.setOutput(0, c, n, 0.25);
        }
    }
    block.setInputSilence(0, 3);
    this->processBlock(effect, block, kBlock);
    EXPECT_EQ(block.output(0).silenceFlags, 3u);
    for (Steinberg::int32 c = 0; c < 2; ++c)
        for (Steinberg::int32 n = 0; n < kBlock; ++n)
            ASSERT_EQ(block.getOutput(0, c, n), 0.0) << c << " " << n;

    // The next block continues the dry path from the block before the silent one.
    const Channels after = this->signal(2, kBlock, 7);
    block.clear();
    for (Steinberg::int32 c = 0; c < 2; ++c)
        for (Steinberg::int32 n = 0; n < kBlock; ++n)
            block.setInput(0, c, n, after[size_t(c)][size_t(n)]);
    block.setInputSilence(0, 1);
    this->processBlock(effect, block, kBlock);
    EXPECT_EQ(block.output(0).silenceFlags, 0u);
    for (size_t c = 0; c < 2; ++c) {
        for (size_t n = 0; n < size_t(kBlock); ++n) {
            const double expected =
                n < size_t(kDelay) ? before[c][size_t(kBlock - kDelay) + n] : after[c][n - size_t(kDelay)];
            ASSERT_EQ(block.getOutput(0, Steinberg::int32(c), Steinberg::int32(n)), expected) << c << " " << n;
        }
    }
}

// A host that activates and processes without any set-up (against the VST3 order) hears the
// block as it came, in both sample sizes; once set up, the effect processes (its dry path starts
// with the delay's silence).
TYPED_TEST_P(ProductBehaviourTest, ProcessingBeforeAnySetUpLeavesTheSignalAsItIs)
{
    using namespace Steinberg::Vst;
    for (const Steinberg::int32 sampleSize : {kSample32, kSample64}) {
        auto* effect = this->makeEffect();
        ASSERT_EQ(effect->setActive(true), Steinberg::kResultOk);
        const Channels input = this->signal(2, kBlock, 8);
        const Channels output = this->run(effect, input, sampleSize);
        for (size_t c = 0; c < 2; ++c)
            for (size_t n = 0; n < size_t(kBlock); ++n)
                ASSERT_EQ(output[c][n], input[c][n]) << sampleSize << " " << c << " " << n;
        ASSERT_EQ(effect->setActive(false), Steinberg::kResultOk);
        this->start(effect, 48000.0, sampleSize);
        const Channels later = this->run(effect, input, sampleSize);
        for (size_t n = 0; n < size_t(kDelay); ++n)
            ASSERT_NE(later[0][n], input[0][n]) << sampleSize << " " << n;
    }
}

// A second initialize fails in the SDK base and creates none of the product's parameters again.
TYPED_TEST_P(ProductBehaviourTest, FailingInitializeCreatesNothing)
{
    auto* effect = this->makeEffect();
    const Steinberg::int32 count = effect->getParameterCount();
    const Steinberg::int32 banked = effect->getSnapshotBank(0).getParameterCount();
    TestHostContext second;
    EXPECT_NE(effect->initialize(second.getUnknown()), Steinberg::kResultOk);
    EXPECT_EQ(effect->getParameterCount(), count);
    EXPECT_EQ(effect->getSnapshotBank(0).getParameterCount(), banked);
}

REGISTER_TYPED_TEST_SUITE_P(ProductBehaviourTest, FloatAndDoubleAgreeToSinglePrecision,
                            OversamplingFactorFollowsTheRate, PowerOffGivesTheInputDelayedBy32Samples,
                            PowerAndMasterBypassGlideToTheDryPathAndBack, SilenceFlagsSkipTheProduct,
                            ProcessingBeforeAnySetUpLeavesTheSignalAsItIs, FailingInitializeCreatesNothing);

} // namespace TarnTest

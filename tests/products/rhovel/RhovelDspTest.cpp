/*
 * Checks the sound of RhovelEffect by running blocks through it and comparing the result with the
 * delayed input, with another instance or with RhovelReferenceModel. The noise generator's word is
 * static in TapeNoise and shared by the instances, so a test that compares noise must set the seed
 * immediately before the run. Settings are made first and taken up by start or setActive, after
 * which processing begins from a fresh tape. Many expected values rest on the chain's delay of 32
 * samples.
 */
#include "tests/products/rhovel/RhovelFixture.h"
#include "tests/products/rhovel/RhovelReferenceModel.h"

#include "core/dsp/DelayBuffer.h"
#include "products/rhovel/TapeNoise.h"
#include "products/rhovel/TapeSaturator.h"

#include <algorithm>
#include <cmath>

using namespace Steinberg;
using namespace Steinberg::Vst;
using TarnLib::RhovelEffect;
using TarnLib::TapeNoise;

namespace TarnTest {
namespace {

constexpr double kRate = 48000.0;
// Effect and model must start from the same word, or their noise cannot be compared.
constexpr int32 kSeed = 0x2468ACE1;
// Used for both the effect and the model. MixZeroGivesLevelTimesDry counts on Levl at 0.6 meaning
// 3.6 dB, so the two must change together.
const std::pair<ParamID, double> kColoured[] = {{'WowP', 0.6}, {'Fltt', 0.5}, {'Dirt', 0.7}, {'AgeP', 0.6},
                                                {'Nois', 0.8}, {'LoCt', 0.3}, {'HiCt', 0.4}, {'Levl', 0.6}};

class RhovelDspTest : public RhovelFixture
{
protected:
    // The generator's word outlives a test, so it is set again here to keep the tests independent
    // of their order.
    void SetUp() override { TapeNoise::setState(kSeed); }

    // A running instance with audible tape noise, drive, age and modulation.
    RhovelEffect* makeColouredEffect(int32 sampleSize = kSample64)
    {
        RhovelEffect* effect = makeEffect();
        for (const auto& [id, value] : kColoured)
            set(effect, id, value);
        start(effect, kRate, sampleSize);
        return effect;
    }
    // The same with one parameter set after the colouring, and active again.
    RhovelEffect* makeColouredEffect(ParamID id, double value)
    {
        RhovelEffect* effect = makeColouredEffect();
        set(effect, id, value);
        // Activating again makes the new value hold from the first sample instead of gliding in;
        // the mix test compares from sample 0 and needs this.
        EXPECT_EQ(effect->setActive(true), kResultOk);
        return effect;
    }
    // The reference model in the same setting, its noise started from the seed.
    static RhovelReferenceModel makeColouredModel()
    {
        RhovelReferenceModel model(kRate, 2, kSeed);
        for (const auto& [id, value] : kColoured)
            model.set(id, value);
        // Comes after the settings, as activation does for the effect, so both begin their first
        // block in the same condition.
        model.restart();
        return model;
    }
    static double peak(const std::vector<double>& samples)
    {
        double m = 0.0;
        for (double s : samples)
            m = std::max(m, std::fabs(s));
        return m;
    }
};

TEST(TapeSaturator, IsAnOddSoftCurveCloseToTanh)
{
    // The curve is near tanh but not equal to it: tanh(1) is 0.76159 and the table expects
    // 0.76184. For huge input it levels off at 1.00808, so output slightly above 1 is allowed.
    const struct
    {
        double x, y, tolerance;
    } cases[] = {{1.0, 0.76184, 1e-5}, {2.0, 0.96372, 1e-5}, {1e9, 1.00808, 1e-5}, {0.0, 0.0, 0.0}};
    for (const auto& c : cases) {
        EXPECT_NEAR(TarnLib::saturate(c.x), c.y, c.tolerance) << c.x;
        // Exact equality, as the negative half must mirror the positive one bit for bit.
        EXPECT_EQ(TarnLib::saturate(-c.x), -TarnLib::saturate(c.x)) << c.x;
    }
    // The slope at the origin, taken from an input so small that the bend does not count.
    EXPECT_NEAR(TarnLib::saturate(1e-9) / 1e-9, 1.00427, 1e-5);
}

TEST_F(RhovelDspTest, PowerOffPassesTheDelayedInputBitExactAndFreezesTheNoise)
{
    for (int32 sampleSize : {kSample32, kSample64}) {
        RhovelEffect* effect = makeColouredEffect(sampleSize);
        const Channels input = testSignal(2, 4096, kRate);
        run(effect, input, sampleSize);
        set(effect, 'Powr', 0.0);
        // The glide to the dry copy: from 1 to 2^-52 takes about 1.8 s.
        for (int block = 0; block < 24; ++block)
            run(effect, input, sampleSize);
        // The 24 blocks last 24 * 4096 / 48000 = 2.05 s, longer than the glide, so from here on
        // the noise must no longer be drawn.
        const int32 frozen = TapeNoise::getState();
        run(effect, input, sampleSize);
        const Channels output = run(effect, input, sampleSize);
        EXPECT_EQ(TapeNoise::getState(), frozen);
        for (size_t c = 0; c < 2; ++c) {
            for (size_t n = 0; n < 4096; ++n) {
                // The block before had the same input, so the first 32 samples come from its tail:
                // n = 0 expects input 4064, and n = 32 expects input 0.
                const double expected = n >= 32 ? input[c][n - 32] : input[c][4096 + n - 32];
                ASSERT_EQ(output[c][n], expected) << "size " << sampleSize << " channel " << c << " sample " << n;
            }
        }
    }
}

TEST_F(RhovelDspTest, MixZeroGivesLevelTimesDry)
{
    RhovelEffect* effect = makeColouredEffect('MixP', 0.0);
    const Channels input = testSignal(2, 2048, kRate);
    const Channels output = run(effect, input);
    // 3.6 dB as a factor: 10^0.18, about 1.514.
    const double level = std::pow(10.0, 3.6 * 0.05);
    for (size_t c = 0; c < 2; ++c) {
        for (size_t n = 0; n < 2048; ++n) {
            // Activation has emptied the delay, so the first 32 samples are silence.
            const double dry = n >= 32 ? input[c][n - 32] : 0.0;
            ASSERT_NEAR(output[c][n], level * dry, 1e-15) << c << " " << n;
        }
    }
}

TEST_F(RhovelDspTest, NoiseOffIsSilentButTheGeneratorStillAdvancesPerChannelAndSample)
{
    RhovelEffect* effect = makeColouredEffect('Nois', 0.0);
    // Set after the effect is made, so the run starts from the same word as the model below.
    TapeNoise::setState(kSeed);
    const Channels output = run(effect, silence(2, 1000));
    EXPECT_EQ(peak(output[0]), 0.0);
    EXPECT_EQ(peak(output[1]), 0.0);
    RhovelReferenceModel model = makeColouredModel();
    model.set('Nois', 0.0);
    model.process(silence(2, 1000));
    // Equal words after equal seeds show that the effect draws as the model does even though none
    // of the noise is heard.
    EXPECT_EQ(TapeNoise::getState(), model.noiseWord());
}

TEST_F(RhovelDspTest, NoiseOnGivesEachChannelItsOwnNoise)
{
    RhovelEffect* effect = makeColouredEffect();
    const Channels output = run(effect, silence(2, 4096));
    EXPECT_GT(peak(output[0]), 1e-5);
    // Were one noise value shared by both channels, silent input would give two equal outputs.
    EXPECT_NE(output[0], output[1]);
}

TEST_F(RhovelDspTest, TwoInstancesDrawFromOneNoiseSequence)
{
    RhovelEffect* first = makeColouredEffect();
    RhovelEffect* second = makeColouredEffect();
    TapeNoise::setState(kSeed);
    const Channels alone = run(first, silence(2, 512));
    // Restarts the first instance, so that its next run does not carry over what this one left in
    // it.
    ASSERT_EQ(first->setActive(true), kResultOk);

    // From the same word both instances make the same noise: neither keeps a generator of its own.
    TapeNoise::setState(kSeed);
    EXPECT_EQ(run(second, silence(2, 512)), alone);
    // One after the other, the second continues the first one's sequence.
    ASSERT_EQ(second->setActive(true), kResultOk);
    TapeNoise::setState(kSeed);
    run(first, silence(2, 512));
    // Here the second instance starts from the word the first one left, not from the seed, so its
    // noise differs from the first run.
    EXPECT_NE(run(second, silence(2, 512)), alone);
    RhovelReferenceModel model = makeColouredModel();
    // Two instances with 512 samples each must use up as much of the sequence as one model running
    // 1024.
    model.process(silence(2, 2 * 512));
    EXPECT_EQ(TapeNoise::getState(), model.noiseWord());
}

TEST_F(RhovelDspTest, WithoutWowAndFlutterTheModulationSpeedsChangeNothing)
{
    Channels outputs[2];
    for (int k = 0; k < 2; ++k) {
        // The first pass has WwSp 0 and FlSp 1, the second the reverse. Noise is turned off
        // because the shared word moves on between the passes and would make the outputs differ by
        // itself.
        RhovelEffect* effect = makeColouredEffect();
        set(effect, 'WowP', 0.0);
        set(effect, 'Fltt', 0.0);
        set(effect, 'WwSp', k);
        set(effect, 'FlSp', 1 - k);
        set(effect, 'Nois', 0.0);
        ASSERT_EQ(effect->setActive(true), kResultOk);
        outputs[k] = run(effect, testSignal(2, 4096, kRate));
    }
    EXPECT_EQ(outputs[0], outputs[1]);
}

// With the modulation at rest the read is the value just written: an impulse comes out after the
// 32 samples of the resampling chain (the tape equaliser and cuts only smear it slightly);
// with full wow at its slowest rate it comes out later by the delay in between.
TEST_F(RhovelDspTest, ModulatedReadDelaysOnlyWithDepth)
{
    for (double depth : {0.0, 1.0}) {
        RhovelEffect* effect = makeEffect();
        set(effect, 'Dirt', 0.0);
        set(effect, 'AgeP', 0.0);
        set(effect, 'WowP', depth);
        set(effect, 'WwSp', 0.0);
        start(effect, kRate);
        Channels impulse = silence(1, 512);
        impulse[0][0] = 0.5;
        const std::vector<double> output = run(effect, impulse)[0];
        // The index of the largest magnitude, since the peak may come out negative.
        const auto at = std::max_element(output.begin(), output.end(),
                                         [](double a, double b) { return std::fabs(a) < std::fabs(b); }) -
                        output.begin();
        // At full depth the 4 ms span is 192 samples and the expected index 32 + 0.4 * 192 =
        // 108.8, so a peak from 106 to 111 passes.
        if (depth == 0.0) {
            EXPECT_GE(at, 32);
            EXPECT_LE(at, 34);
        } else {
            // sin(0) at the start: half depth, 0.4 of the 4 ms span.
            EXPECT_NEAR(at, 32 + 0.4 * 0.004 * kRate, 3.0);
        }
    }
}

// At low rates the 4 ms span is short enough that full wow and flutter reach its last sample;
// the read stays inside the history.
TEST_F(RhovelDspTest, FullModulationAtALowRateStaysInsideTheHistory)
{
    RhovelEffect* effect = makeEffect();
    set(effect, 'WowP', 1.0);
    set(effect, 'Fltt', 1.0);
    set(effect, 'WwSp', 1.0);
    set(effect, 'FlSp', 1.0);
    start(effect, 4000.0);
    // At 4000 Hz the 4 ms span is 16 samples, which fits well within this length.
    EXPECT_EQ(effect->getModulationDelay()->length, 64);
    const Channels input = testSignal(2, 4000, 4000.0);
    // Each run is one second and continues the last, so the modulation passes through many
    // positions in the 30 seconds.
    for (int second = 0; second < 30; ++second) {
        const Channels output = run(effect, input);
        for (const std::vector<double>& channel : output) {
            for (double sample : channel)
                ASSERT_TRUE(std::isfinite(sample));
        }
    }
}

TEST_F(RhovelDspTest, BlockBeforeAnySetupPassesTheInput)
{
    RhovelEffect* effect = makeEffect();
    const Channels input = testSignal(2, 256, kRate);
    // Before setup there is not even the 32-sample delay: the output equals the input sample for
    // sample.
    EXPECT_EQ(run(effect, input), input);
}

TEST_F(RhovelDspTest, MonoAndPowerOnGlideIn)
{
    RhovelEffect* effect = makeColouredEffect('Powr', 0.0);
    const Channels input = testSignal(1, 2048, kRate);
    const Channels off = run(effect, input);
    set(effect, 'Powr', 1.0);
    const Channels on = run(effect, input);
    // Power was already off at activation, so the dry signal is exact at once and no glide has to
    // be waited out.
    EXPECT_EQ(off[0][100], input[0][68]);
    EXPECT_NE(on[0][2000], input[0][1968]);
    // The smoothed power value has to pass halfway within the 2048 samples, about 43 ms.
    EXPECT_GT(effect->getCurrent(RhovelEffect::kPower), 0.5);
}

TEST_F(RhovelDspTest, TransportFlagFollowsTheProcessContext)
{
    RhovelEffect* effect = makeColouredEffect();
    EXPECT_FALSE(effect->isTransportRunning());
    ProcessContext context {};
    // Playing or recording counts as running, while the cycle and tempo flags alone do not. The
    // last case must be a running one, because the block without a context below is expected to
    // keep true.
    const struct
    {
        uint32 state;
        bool running;
    } cases[] = {{ProcessContext::kPlaying, true},
                 {0, false},
                 {ProcessContext::kRecording, true},
                 {ProcessContext::kCycleActive | ProcessContext::kTempoValid, false},
                 {ProcessContext::kPlaying | ProcessContext::kRecording, true}};
    for (const auto& c : cases) {
        context.state = c.state;
        run(effect, silence(2, 16), kSample64, &context);
        EXPECT_EQ(effect->isTransportRunning(), c.running) << c.state;
    }
    // A block without a context keeps the last value.
    run(effect, silence(2, 16));
    EXPECT_TRUE(effect->isTransportRunning());
}

TEST_F(RhovelDspTest, SetActiveFalseRestartsTheTapeLikeTrue)
{
    const Channels input = testSignal(2, 1024, kRate);
    RhovelEffect* reference = makeColouredEffect();
    TapeNoise::setState(kSeed);
    const Channels fresh = run(reference, input);

    RhovelEffect* effect = makeColouredEffect();
    run(effect, input);
    ASSERT_EQ(effect->setActive(false), kResultOk);
    TapeNoise::setState(kSeed);
    // The effect is not activated again first: setActive(false) alone must bring back the fresh
    // output, given the same seed.
    EXPECT_EQ(run(effect, input), fresh);
    // The wow's phase must have restarted too, or later blocks would drift apart.
    EXPECT_EQ(effect->getWow().time, reference->getWow().time);
}

TEST_F(RhovelDspTest, ReportsNoGainReduction)
{
    RhovelEffect* effect = makeColouredEffect();
    run(effect, testSignal(2, 1024, kRate));
    EXPECT_EQ(effect->getGainReductionValueInDb(), 0.0);
}

TEST_F(RhovelDspTest, InstanceWithoutSetupIsCreatedAndDestroyedCleanly)
{
    auto* effect = new RhovelEffect(TarnLib::kFactoryPresets);
    // The delay buffer does not exist until a setup has given a sample rate.
    EXPECT_EQ(effect->getModulationDelay(), nullptr);
    EXPECT_FALSE(effect->isTransportRunning());
    EXPECT_EQ(effect->getSmoothedValueCount(), 0);
    // Until then the modulation steps as for 44100 Hz.
    EXPECT_EQ(effect->getWow().increment, 1.0 / 44100.0);
    effect->release();
    FUnknown* created = TarnLib::createEffect<RhovelEffect>(nullptr);
    ASSERT_NE(created, nullptr);
    // This pointer holds a reference of its own, so the release below is not the last one; the
    // object goes when processor leaves the scope.
    FUnknownPtr<IAudioProcessor> processor(created);
    EXPECT_TRUE(processor);
    created->release();
}

} // namespace
} // namespace TarnTest

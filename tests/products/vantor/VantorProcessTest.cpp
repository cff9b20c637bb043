/*
 * Checks the audio processing of VantorEffect: gain reduction, latency, mix, sidechain, channel
 * link and the meter needle. A test sets its parameters, then starts the effect at a sample rate
 * and feeds it signals, mostly through run, which cuts them into blocks and joins the left output
 * again. Where two settings are compared, each gets an effect of its own, so no detector or filter
 * state carries over. Behaviour that depends on the wrapper is chosen when the effect is made.
 */
#include "tests/products/vantor/VantorFixture.h"

#include "pluginterfaces/vst/vstspeaker.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Steinberg;
using namespace Steinberg::Vst;
using TarnLib::VantorEffect;

namespace TarnTest {
namespace {

// The delay in samples from input to output. The tests hold it to the same number at 44.1, 48, 96
// and 192 kHz.
constexpr int32 kLatency = 32;
constexpr int32 kBlock = 512;

class VantorProcessTest : public VantorFixture
{
protected:
    // Runs `input` (both channels alike, and `key` into the sidechain bus when given) through
    // `effect` block by block and returns the left output; the last block's "MtGR" point lands
    // in `lastReduction`.
    std::vector<double> run(VantorEffect* effect, const std::vector<double>& input, const std::vector<double>& key = {},
                            int32 sampleSize = kSample64)
    {
        const int32 total = static_cast<int32>(input.size());
        // Two stereo input buses, program and sidechain, and one stereo output.
        AudioBlock block(sampleSize, kBlock, {2, 2}, {2});
        TestParameterChanges changes;
        std::vector<double> output;
        for (int32 startAt = 0; startAt < total; startAt += kBlock) {
            // The last block may be shorter: 8192 samples make 16 full blocks, but 44100 leave 68
            // samples after 86.
            const int32 count = std::min(kBlock, total - startAt);
            for (int32 n = 0; n < count; ++n) {
                for (int32 c = 0; c < 2; ++c) {
                    block.setInput(0, c, n, input[size_t(startAt + n)]);
                    // A missing key is fed as zeros, so the sidechain bus has defined samples in
                    // either case.
                    block.setInput(1, c, n, key.empty() ? 0.0 : key[size_t(startAt + n)]);
                }
            }
            process(effect, block, count, &changes);
            // Overwritten for each block, so after a run it tells about the end of the signal,
            // when the detector has had time to settle.
            lastReduction = gainReductionPoint(changes);
            const std::vector<double> left = block.getOutputChannel(0, 0, count);
            output.insert(output.end(), left.begin(), left.end());
        }
        return output;
    }

    // Below the 0 to 1 range of a real point, so it cannot be taken for a measured reduction.
    double lastReduction {-1.0};
};

// Compares output[n] with input[n - 32] and returns the largest gap. The start must be 32 or more,
// or the unsigned index would wrap below zero; a later start leaves out the settling time.
double largestDifferenceDelayed(const std::vector<double>& output, const std::vector<double>& input, int32 from)
{
    double largest = 0.0;
    for (size_t n = size_t(from); n < output.size(); ++n)
        largest = std::max(largest, std::fabs(output[n] - input[n - kLatency]));
    return largest;
}

TEST_F(VantorProcessTest, BypassReportsNoGainReduction)
{
    VantorEffect* effect = makeEffect();
    set(effect, 'Inpt', 1.0);
    start(effect, 48000.0);
    const std::vector<double> loud = sine(200.0, 48000.0, 0.9, 4096);
    run(effect, loud);
    // The same effect first has to show a clear reduction; the zero after bypass then cannot come
    // from an idle detector.
    EXPECT_GT(lastReduction, 0.1);
    set(effect, 'MByp', 1.0);
    run(effect, loud);
    EXPECT_EQ(lastReduction, 0.0);
    EXPECT_EQ(effect->needleValue(effect->getVuLevel()), 0.0);
}

TEST_F(VantorProcessTest, GainReductionPointIsWrittenAtTheBlockStart)
{
    VantorEffect* effect = makeEffect();
    set(effect, 'Inpt', 1.0);
    start(effect, 48000.0);
    AudioBlock block(kSample32, kBlock, {2, 2}, {2});
    block.setInputChannel(0, 0, sine(200.0, 48000.0, 0.9, kBlock));
    TestParameterChanges changes;
    process(effect, block, kBlock, &changes);
    const TestParamValueQueue* queue = changes.findQueue('MtGR');
    ASSERT_NE(queue, nullptr);
    // The casts are needed because the SDK declares these queue methods without const.
    ASSERT_EQ(const_cast<TestParamValueQueue*>(queue)->getPointCount(), 1);
    int32 offset = -1;
    ParamValue value = 0.0;
    ASSERT_EQ(const_cast<TestParamValueQueue*>(queue)->getPoint(0, offset, value), kResultOk);
    EXPECT_EQ(offset, 0);
    // Strictly between the ends, so neither an idle meter nor one stuck at its limit passes.
    EXPECT_GT(value, 0.0);
    EXPECT_LT(value, 1.0);
    // Without output changes nothing is written, and nothing fails.
    process(effect, block, kBlock, nullptr);
}

// Under this wrapper 'MtGR' gets no point at all, not even one that says zero.
TEST_F(VantorProcessTest, NoGainReductionPointUnderTheAuWrapper)
{
    VantorEffect* effect = makeEffect(Wrapper::kAu);
    start(effect, 48000.0);
    run(effect, sine(200.0, 48000.0, 0.9, kBlock));
    EXPECT_EQ(lastReduction, -1.0);
}

TEST_F(VantorProcessTest, SilenceStaysSilentAtNearUnityGain)
{
    VantorEffect* effect = makeEffect();
    start(effect, 44100.0);
    const std::vector<double> output = run(effect, std::vector<double>(44100, 0.0));
    EXPECT_LT(
        *std::max_element(output.begin(), output.end(), [](double a, double b) { return std::fabs(a) < std::fabs(b); }),
        1e-9);
    EXPECT_LT(lastReduction, 0.001);
    EXPECT_GE(lastReduction, 0.0);
    // In the default meter mode, "Reduction", the needle rests at the square root of one half when
    // nothing is reduced, not at zero as in the input and output modes.
    EXPECT_NEAR(effect->getVuLevel(), 0.7071067811865476, 0.001);
}

TEST_F(VantorProcessTest, QuietProgramPassesNearUnityGain)
{
    VantorEffect* effect = makeEffect();
    start(effect, 44100.0);
    // An amplitude of 0.001, 60 dB below full scale, is low enough to stay under compression at
    // the default settings.
    const std::vector<double> input = sine(1000.0, 44100.0, 0.001, 8192);
    const std::vector<double> output = run(effect, input);
    double inputPeak = 0.0;
    double outputPeak = 0.0;
    // Starts halfway to skip the settling time. Peaks are compared and not samples, so the delay
    // between input and output does not matter.
    for (size_t n = 4096; n < output.size(); ++n) {
        inputPeak = std::max(inputPeak, std::fabs(input[n]));
        outputPeak = std::max(outputPeak, std::fabs(output[n]));
    }
    EXPECT_NEAR(outputPeak / inputPeak, 1.0, 0.05);
    EXPECT_LT(lastReduction, 0.001);
}

TEST_F(VantorProcessTest, MixZeroGivesTheDelayedDrySignalWhileMetering)
{
    VantorEffect* effect = makeEffect();
    set(effect, 'DrWt', 0.0);
    set(effect, 'Inpt', 1.0);
    start(effect, 48000.0);
    const std::vector<double> input = noise(0.9, 4096);
    const std::vector<double> output = run(effect, input);
    // Exactly zero: the dry path is a plain delay, untouched by the raised input level. The
    // reduction checked next shows that the detector keeps working although its result is not
    // heard.
    EXPECT_EQ(largestDifferenceDelayed(output, input, kLatency), 0.0);
    EXPECT_GT(lastReduction, 0.1);
}

// With "External SC" On and a flat shape, monitoring gives the key through the oversampling chain.
class VantorMonitorTest : public VantorProcessTest, public ::testing::WithParamInterface<double>
{};

TEST_P(VantorMonitorTest, SidechainMonitorOutputsTheShapedKey)
{
    const double sampleRate = GetParam();
    VantorEffect* effect = makeEffect();
    // The sidechain bus is an auxiliary one and is switched on here before the key is sent.
    effect->activateBus(kAudio, kInput, 1, true);
    set(effect, 'Lstn', 1.0);
    set(effect, 'ExSc', 1.0);
    set(effect, 'DrWt', 0.0);
    set(effect, 'Outp', 1.0);
    start(effect, sampleRate);
    const std::vector<double> key = sine(1000.0, sampleRate, 0.5, 4096);
    const std::vector<double> output = run(effect, noise(0.5, 4096), key);
    // The first 1024 samples are left out while the chain settles. Mix at zero, the output level
    // at its top and the noise as program must all leave no trace; the small tolerance covers the
    // passage through the oversampling filters.
    EXPECT_LT(largestDifferenceDelayed(output, key, 1024), 0.002);
}

INSTANTIATE_TEST_SUITE_P(SampleRates, VantorMonitorTest, ::testing::Values(44100.0, 96000.0, 192000.0));

TEST_F(VantorProcessTest, ExternalKeyDrivesTheDetectorOnlyOutsideVst2)
{
    // The program is quiet and the key loud, so a detector that listens to the key gives a plainly
    // different output.
    const std::vector<double> program = sine(300.0, 48000.0, 0.05, 8192);
    const std::vector<double> key = sine(100.0, 48000.0, 0.9, 8192);
    const struct
    {
        Wrapper wrapper;
        bool keyMatters;
    } cases[] = {{Wrapper::kNone, true}, {Wrapper::kVst2, false}};
    for (const auto& c : cases) {
        std::vector<double> outputs[2];
        for (int keyed = 0; keyed < 2; ++keyed) {
            VantorEffect* effect = makeEffect(c.wrapper);
            effect->activateBus(kAudio, kInput, 1, true);
            set(effect, 'ExSc', 1.0);
            set(effect, 'Inpt', 0.8);
            start(effect, 48000.0);
            outputs[keyed] = run(effect, program, keyed ? key : std::vector<double>(key.size(), 0.0));
        }
        // For each wrapper one run has a silent key and one a loud key. Under VST2 the two outputs
        // must be identical, sample for sample, even with 'ExSc' on.
        EXPECT_EQ(outputs[0] != outputs[1], c.keyMatters) << int(c.wrapper);
    }
}

// A key that weighs nothing (External SC Off, or On under the VST2 wrapper) is not heard at all:
// not even samples that are not numbers on the sidechain bus reach the output.
TEST_F(VantorProcessTest, AnUnheardKeyNeverReachesTheOutput)
{
    const std::vector<double> program = sine(300.0, 48000.0, 0.5, 4096);
    // Mixes both kinds of broken sample: every third is infinite, the others are NaN. Even a
    // weight of zero would not stop them, since 0 times either is NaN, so the key must be left out
    // of the sum altogether.
    std::vector<double> key(program.size(), std::numeric_limits<double>::quiet_NaN());
    for (size_t n = 0; n < key.size(); n += 3)
        key[n] = std::numeric_limits<double>::infinity();
    const struct
    {
        Wrapper wrapper;
        double externalKey;
    } cases[] = {{Wrapper::kNone, 0.0}, {Wrapper::kVst2, 1.0}};
    for (const auto& c : cases) {
        std::vector<double> outputs[2];
        for (int broken = 0; broken < 2; ++broken) {
            VantorEffect* effect = makeEffect(c.wrapper);
            effect->activateBus(kAudio, kInput, 1, true);
            set(effect, 'ExSc', c.externalKey);
            set(effect, 'Inpt', 0.8);
            start(effect, 48000.0);
            outputs[broken] = run(effect, program, broken ? key : std::vector<double>(key.size(), 0.0));
        }
        EXPECT_EQ(outputs[1], outputs[0]) << int(c.wrapper);
        // Needed beside the comparison, because two infinities of the same sign would count as
        // equal.
        EXPECT_TRUE(std::all_of(outputs[1].begin(), outputs[1].end(), [](double y) { return std::isfinite(y); }));
    }
}

TEST_F(VantorProcessTest, MonoInputIgnoresTheDetectorLink)
{
    std::vector<double> outputs[2];
    const double links[2] = {0.0, 1.0};
    for (int i = 0; i < 2; ++i) {
        VantorEffect* effect = makeEffect();
        SpeakerArrangement mono = SpeakerArr::kMono;
        // The arrangement is set before the effect is started and drops the sidechain bus, so the
        // block has a single mono input.
        ASSERT_EQ(effect->setBusArrangements(&mono, 1, &mono, 1), kResultOk);
        set(effect, 'Link', links[i]);
        set(effect, 'Inpt', 0.8);
        start(effect, 48000.0);
        AudioBlock block(kSample64, 4096, {1}, {1});
        block.setInputChannel(0, 0, sine(150.0, 48000.0, 0.8, 4096));
        process(effect, block, 4096);
        outputs[i] = block.getOutputChannel(0, 0, 4096);
    }
    EXPECT_EQ(outputs[0], outputs[1]);
    // Two silent outputs would be equal as well, so one sample well past the latency has to be
    // non-zero.
    EXPECT_GT(std::fabs(outputs[0][2000]), 0.0);
}

TEST_F(VantorProcessTest, StereoLinkCouplesTheChannels)
{
    // A loud left channel compresses a quiet right one only when linked.
    double rightPeaks[2];
    const double links[2] = {0.0, 1.0};
    for (int i = 0; i < 2; ++i) {
        VantorEffect* effect = makeEffect();
        set(effect, 'Link', links[i]);
        set(effect, 'Inpt', 0.8);
        start(effect, 48000.0);
        AudioBlock block(kSample64, 8192, {2, 2}, {2});
        block.setInputChannel(0, 0, sine(150.0, 48000.0, 0.9, 8192));
        block.setInputChannel(0, 1, sine(150.0, 48000.0, 0.01, 8192));
        process(effect, block, 8192);
        const std::vector<double> right = block.getOutputChannel(0, 1, 8192);
        // Only the second half counts, after the attack of the loud channel has taken hold.
        rightPeaks[i] = std::fabs(*std::max_element(right.begin() + 4096, right.end()));
    }
    // Linked, the quiet right channel must come out at least a tenth lower than unlinked, although
    // its own input is the same.
    EXPECT_LT(rightPeaks[1], rightPeaks[0] * 0.9);
}

TEST_F(VantorProcessTest, NeedleStaysWithinItsTravel)
{
    const double modes[3] = {0.0, 0.5, 1.0};
    for (double mode : modes) {
        VantorEffect* effect = makeEffect();
        set(effect, 'Metr', mode);
        set(effect, 'Outp', 1.0);
        start(effect, 48000.0);
        // Small blocks make the needle readable often: 48000 samples give 750 readings in each
        // mode.
        AudioBlock block(kSample64, 64, {2, 2}, {2});
        const std::vector<double> loud = noise(1.0, 48000);
        // The extremes start at the opposite ends of the travel, so the first reading can move
        // either one; a highest value still at 0 would mean a needle that never rose.
        double lowest = 1.0;
        double highest = 0.0;
        for (size_t at = 0; at < loud.size(); at += 64) {
            block.setInputChannel(0, 0, std::vector<double>(loud.begin() + long(at), loud.begin() + long(at) + 64));
            process(effect, block, 64);
            lowest = std::min(lowest, effect->getVuLevel());
            highest = std::max(highest, effect->getVuLevel());
        }
        EXPECT_GE(lowest, 0.0) << mode;
        EXPECT_LE(highest, 1.0) << mode;
        EXPECT_GT(highest, 0.0) << mode;
    }
}

// Without a signal these two modes fall to the bottom of the travel, while the reduction mode
// rests high up at unity gain.
TEST_F(VantorProcessTest, InputAndOutputModesRestAtZeroWithSilence)
{
    for (double mode : {0.0, 1.0}) {
        VantorEffect* effect = makeEffect();
        set(effect, 'Metr', mode);
        start(effect, 48000.0);
        run(effect, std::vector<double>(4096, 0.0));
        EXPECT_LT(effect->getVuLevel(), 1e-9) << mode;
    }
}

} // namespace
} // namespace TarnTest

/*
 * Runs the effect on deterministic noise and checks its audio, control voltage, meters and reports
 * to the host. Parameters are usually set before start(), so processing begins with settled
 * values, and run() then feeds blocks and returns channel 0. State carries over between runs until
 * the effect is activated again or recreated. Dry-path and mono cases compare samples exactly,
 * while the needle is compared with a decay worked out here or with HalvorskReferenceModel.
 */
#include "tests/products/halvorsk/HalvorskFixture.h"
#include "tests/products/halvorsk/HalvorskReferenceModel.h"

#include "core/entry/ProductContract.h"
#include "sdk/presonus/ipslgainreduction.h"

#include <cmath>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace TarnLib;

namespace HalvorskTest {
namespace {

// Equals the latency the mapping tests expect the effect to report, so a host that compensates for
// it lines up the dry tap too.
constexpr int32 kDelay = 32;
// The valve stage's gain at the clamp of the control voltage, its largest value.
const double kMaxGain = 1.0 / (2.66214090196466 * (0.1233 * 0.1233) - 0.656438617375043 * 0.1233 + 1.040437805096714);

class HalvorskDsp : public HalvorskFixture
{
protected:
    // The base SetUp constructs the effect without initialising it; parameters can be set once
    // initialize() has run.
    void SetUp() override
    {
        HalvorskFixture::SetUp();
        initialize();
    }

    // Every output sample equals the input 32 samples before (zeros before that).
    static void expectDelayedInput(const std::vector<double>& in, const std::vector<double>& out)
    {
        // Equal lengths are required first, since the loop indexes both vectors by the output's
        // size.
        ASSERT_EQ(in.size(), out.size());
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_EQ(out[i], i < kDelay ? 0.0 : in[i - kDelay]) << i;
    }
};

TEST_F(HalvorskDsp, PowerOffPassesTheDryTapAndLetsTheNeedleFall)
{
    setNormalized(kPowerId, 0.0);
    start(44100.0);
    const std::vector<double> in = noise(3000, 0.8);
    expectDelayedInput(in, run(in));
    // The needle's ballistics run at 5 per second of the host rate.
    const double decay = std::exp(-5.0 / 44100.0);
    // The needle starts at 0.674 on activation. Multiplying once per sample keeps the rounding
    // close to a running decay, as EXPECT_DOUBLE_EQ tolerates 4 units in the last place. After
    // 3000 samples about 0.48 remains.
    double expected = 0.674;
    for (size_t i = 0; i < in.size(); ++i)
        expected = decay * expected;
    EXPECT_DOUBLE_EQ(effect->getVuLevel(), expected);
}

TEST_F(HalvorskDsp, MixZeroGivesTheDryTapWhilePowerIsOn)
{
    // A strong drive sets the processed path far apart from the dry one, so even a small leak of
    // it would break the exact comparison.
    setPlain(kDriveId, 30.0);
    setNormalized(kMixId, 0.0);
    start(48000.0);
    const std::vector<double> in = noise(4000, 0.9);
    expectDelayedInput(in, run(in));
}

TEST_F(HalvorskDsp, CompOffLetsTheControlVoltageDecayAndTheGainRiseToItsMaximum)
{
    setPlain(kDriveId, 40.0);
    setPlain(kAcThresholdId, 10.0);
    setPlain(kDcThresholdId, 9.0);
    start(48000.0);
    // Half a second of loud noise charges the control voltage below -0.1233. Without that the
    // later decay would prove nothing.
    const std::vector<double> loud = noise(24000, 0.9);
    run(loud);
    const double charged = effect->getControlVoltage();
    ASSERT_LT(charged, -0.1233);
    setNormalized(kCompStatusId, 0.0);
    double previous = charged;
    for (int second = 0; second < 4; ++second) {
        // Each second uses another seed, and the noise stays loud, so the voltage has to rise
        // towards 0 in spite of the input.
        run(noise(48000, 0.9, 3 + second));
        EXPECT_GE(effect->getControlVoltage(), previous) << second;
        previous = effect->getControlVoltage();
    }
    EXPECT_LE(previous, 0.0);
    // Between -0.1233 and 0 the voltage is inside the clamp, where the gain is kMaxGain. One minus
    // 1.00003 would be slightly negative, yet the reported point must be exactly 0.
    EXPECT_GT(previous, -0.1233);
    double point = 0.0;
    ASSERT_TRUE(grMeterPoint(point));
    // The valve gain at rest lies above 1; the meter point stays inside the normalised range.
    EXPECT_NEAR(kMaxGain, 1.00003, 1e-5);
    EXPECT_EQ(point, 0.0);
}

TEST_F(HalvorskDsp, AMonoBusGivesTheSameAsAStereoBusWithEqualChannels)
{
    const std::vector<double> in = noise(6000, 0.7);
    setPlain(kDriveId, 25.0);
    start(44100.0);
    const std::vector<double> stereo = run(in, 2);
    const double stereoVc = effect->getControlVoltage();

    // A new effect drops the voltage and filter state of the stereo run. It also starts from its
    // initial parameters, so the drive has to be set again, and the bus arrangement is chosen
    // before activation.
    recreate();
    SpeakerArrangement mono = SpeakerArr::kMono;
    ASSERT_EQ(effect->setBusArrangements(&mono, 1, &mono, 1), kResultOk);
    setPlain(kDriveId, 25.0);
    start(44100.0);
    EXPECT_EQ(run(in, 1), stereo);
    EXPECT_EQ(effect->getControlVoltage(), stereoVc);
}

TEST_F(HalvorskDsp, ZeroInputKeepsTheValveHalvesAtRest)
{
    setPlain(kDriveId, 40.0);
    start(48000.0);
    run(std::vector<double>(5000, 0.0));
    for (int32 ch = 0; ch < 2; ++ch) {
        // The first argument selects the valve half, the second the channel. The comparison is
        // exact: at full drive, silence must not leave even a rounding residue.
        EXPECT_EQ(effect->getValveState(0, ch), 0.0);
        EXPECT_EQ(effect->getValveState(1, ch), 0.0);
    }
}

TEST_F(HalvorskDsp, ReportsOneMinusTheGainAtTheEndOfEveryBlock)
{
    start(48000.0);
    // The product operation itself, as the effect base calls it, for a block of 0 samples.
    TarnTest::AudioBlock block(kSample64, 64, {2}, {2});
    ProcessData data;
    data.numInputs = data.numOutputs = 1;
    data.inputs = block.getInputs();
    data.outputs = block.getOutputs();
    data.outputParameterChanges = &outputChanges;
    // Four input pointers are passed for a stereo block; the second pair repeats the first.
    double* channels[4] = {block.input(0).channelBuffers64[0], block.input(0).channelBuffers64[1],
                           block.input(0).channelBuffers64[0], block.input(0).channelBuffers64[1]};
    effect->processDouble(data, channels, block.output(0).channelBuffers64, 0);
    // Starts outside the meter's range, so a value that was left unwritten cannot pass for the
    // expected 0.
    double point = -1.0;
    ASSERT_TRUE(grMeterPoint(point));
    EXPECT_EQ(point, 0.0);
    const TarnTest::TestParamValueQueue* queue = outputChanges.findQueue(kGrMeterId);
    ASSERT_NE(queue, nullptr);
    ASSERT_EQ(queue->getPoints().size(), 1u);
    // Even a block without samples must deliver exactly one point, at offset 0.
    EXPECT_EQ(queue->getPoints()[0].sampleOffset, 0);

    setPlain(kDriveId, 40.0);
    setPlain(kAcThresholdId, 10.0);
    setPlain(kDcThresholdId, 9.0);
    run(noise(24000, 0.9));
    ASSERT_TRUE(grMeterPoint(point));
    EXPECT_LT(effect->getControlVoltage(), -0.2);
    EXPECT_GT(point, 0.05);

    // The point must return to 0 in the first bypassed block, directly after a block that reported
    // gain reduction.
    setNormalized('MByp', 1.0);
    run(noise(512, 0.9));
    ASSERT_TRUE(grMeterPoint(point));
    EXPECT_EQ(point, 0.0);
}

TEST_F(HalvorskDsp, HostsReadTheGainMeterOfItsOneMeterRowInDecibels)
{
    EXPECT_STREQ(kMeterList[0].mName, "GR Meter");
    EXPECT_EQ(kMeterList[0].mID, int32(kGrMeterId));
    EXPECT_EQ(kMeterList[0].mOrientation, 0);
    EXPECT_EQ(kMeterList[0].mType, 2);
    // A null name ends the list after its single meter.
    EXPECT_EQ(kMeterList[1].mName, nullptr);

    // The cast names one base of the effect, from which FUnknownPtr queries the gain reduction
    // interface.
    FUnknownPtr<Presonus::IGainReductionInfo> report(static_cast<IAudioProcessor*>(effect.get()));
    ASSERT_TRUE(report);
    const struct
    {
        // The meter holds one minus the gain, so the decibels are 20 * log10(1 - meter): 0.9
        // leaves a gain of 0.1, which is -20 dB.
        double meter;
        double decibels;
    } cases[] = {{0.0, 0.0}, {0.5, -6.020599913279624}, {0.9, -20.0}};
    for (const auto& c : cases) {
        setNormalized(kGrMeterId, c.meter);
        EXPECT_NEAR(report->getGainReductionValueInDb(), c.decibels, 1e-9) << c.meter;
    }
}

TEST_F(HalvorskDsp, WritesNoGainPointUnderTheAuWrapper)
{
    // The wrapper has to be claimed before initialize(), and SetUp has already initialised an
    // effect without one, hence the new effect.
    recreate(TarnTest::TestHostContext::Wrapper::kAu);
    start(48000.0);
    TarnTest::AudioBlock block(kSample64, 64, {2}, {2});
    process(block, 64);
    EXPECT_EQ(outputChanges.getParameterCount(), 0);
}

TEST_F(HalvorskDsp, TheTimerPublishesTheNeedleAndZeroUnderBypass)
{
    start(48000.0);
    // No sample has been processed yet, so this tick publishes the needle's starting value.
    effect->onTimerTick();
    EXPECT_DOUBLE_EQ(effect->getParamNormalized(kVuMeterId), 0.674);
    const std::vector<double> in = noise(4800, 0.9);
    run(in);
    HalvorskReferenceModel model;
    model.start(48000.0);
    HalvorskReferenceModel::Channels out;
    // Both model channels get the same signal because run() feeds its samples to both channels of
    // a stereo block.
    model.process({in, in}, out);
    effect->onTimerTick();
    EXPECT_NEAR(effect->getParamNormalized(kVuMeterId), model.needle(), 1e-12);
    setNormalized('MByp', 1.0);
    // No block runs between setting bypass and this tick: the timer itself has to publish 0.
    effect->onTimerTick();
    EXPECT_EQ(effect->getParamNormalized(kVuMeterId), 0.0);
}

TEST_F(HalvorskDsp, StaysFiniteAtEveryFactorWithEveryControlAtItsEnds)
{
    for (double rate : {44100.0, 96000.0, 192000.0})
        for (double end : {0.0, 1.0}) {
            // All listed controls go to the same end together, before start(), so processing
            // begins at the extremes instead of gliding there. The same effect is reused for all
            // six combinations.
            for (ParamID id : {kDriveId, kLowShelfId, kHighShelfId, kCompStatusId, kAcThresholdId, kDcThresholdId,
                               kTimingId, kMakeupId, kTravelId, kLevelId})
                setNormalized(id, end);
            start(rate);
            for (double sample : run(noise(4096, 1.0)))
                ASSERT_TRUE(std::isfinite(sample)) << rate << " " << end;
        }
}

} // namespace
} // namespace HalvorskTest

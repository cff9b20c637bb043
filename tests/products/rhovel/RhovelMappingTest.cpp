/*
 * Checks how normalised parameter values and the sample rate become the targets that the effect
 * processes with. Expected values come from closed formulas written in the tests or from
 * RhovelReferenceModel, which designs the filter sections independently of the effect under test.
 * Targets are read right after set, with no audio block in between, so a parameter change has to
 * map at once. Tests whose targets depend on the rate call start first, because it fixes the rate
 * and with it the oversampling factor.
 */
#include "tests/products/rhovel/RhovelFixture.h"
#include "tests/products/rhovel/RhovelReferenceModel.h"

#include "core/dsp/DelayBuffer.h"

#include <cmath>

using namespace Steinberg;
using namespace Steinberg::Vst;
using TarnLib::RhovelEffect;

namespace TarnTest {
namespace {

using Model = RhovelReferenceModel;

class RhovelMappingTest : public RhovelFixture
{
protected:
    // The five target slots of a section against the model's design.
    static void expectSection(RhovelEffect* effect, int32 slot, Model::SectionType type, double rate, double frequency,
                              double q, double gain)
    {
        // The tolerance below is relative to each coefficient, so a coefficient expected to be
        // zero has to match exactly.
        const std::vector<double> expected = Model::designSection(type, rate, frequency, q, gain);
        for (int32 k = 0; k < 5; ++k)
            EXPECT_NEAR(effect->getTarget(slot + k), expected[size_t(k)], 1e-14 * std::fabs(expected[size_t(k)]))
                << "slot " << slot + k;
    }
    // The hiss filter and the six sections of the tape equaliser against the model's.
    static void expectTapeSpeedSections(RhovelEffect* effect, const Model& model)
    {
        for (int32 slot : {10, 11, 12, 13, 14})
            EXPECT_NEAR(effect->getTarget(slot), model.target(slot), 1e-14 * std::fabs(model.target(slot))) << slot;
        // Six sections of five coefficients fill 30 consecutive slots.
        for (int32 slot = Model::kTapeEq; slot < Model::kTapeEq + 30; ++slot)
            EXPECT_NEAR(effect->getTarget(slot), model.target(slot), 1e-14 * std::fabs(model.target(slot))) << slot;
    }
};

TEST_F(RhovelMappingTest, DirtDrivesFromMinus40ToPlus20Decibels)
{
    RhovelEffect* effect = makeEffect();
    const struct
    {
        // Decibels run linearly with the parameter: 0.5 gives -40 + 60 * 0.5 = -10 dB, a factor of
        // 10^(-10/20) = 10^-0.5, about 0.316.
        double n, drive;
    } cases[] = {{0.0, 0.01}, {0.5, std::pow(10.0, -0.5)}, {1.0, 10.0}};
    for (const auto& c : cases) {
        set(effect, 'Dirt', c.n);
        EXPECT_NEAR(effect->getTarget(RhovelEffect::kDrive), c.drive, c.drive * 1e-15) << c.n;
    }
}

TEST_F(RhovelMappingTest, AgeSetsFeedbackGainAndSlewAtTheOversampledRate)
{
    RhovelEffect* effect = makeEffect();
    start(effect, 44100.0);
    const double fo = 4 * 44100.0;
    set(effect, 'AgeP', 0.5);
    // The three points tested fit a cubic, 0.8 * n^3: 0.5 gives 0.8 * 0.125 = 0.1.
    EXPECT_DOUBLE_EQ(effect->getTarget(RhovelEffect::kAgeFeedback), 0.1);
    EXPECT_DOUBLE_EQ(effect->getTarget(RhovelEffect::kAgeGain), 0.964 * std::pow(10.0, -0.025));
    // Halfway lies at the geometric mean of the end points, about 31353 per second, so the slew
    // falls exponentially with age. Divided by 176400 it becomes a step of about 0.178 per
    // oversampled sample.
    EXPECT_NEAR(effect->getTarget(RhovelEffect::kAgeSlew), std::sqrt(384000.0 * 2560.0) / fo, 1e-12);
    set(effect, 'AgeP', 0.0);
    EXPECT_EQ(effect->getTarget(RhovelEffect::kAgeFeedback), 0.0);
    EXPECT_DOUBLE_EQ(effect->getTarget(RhovelEffect::kAgeGain), 0.964);
    EXPECT_NEAR(effect->getTarget(RhovelEffect::kAgeSlew), 384000.0 / fo, 1e-12);
    set(effect, 'AgeP', 1.0);
    EXPECT_DOUBLE_EQ(effect->getTarget(RhovelEffect::kAgeFeedback), 0.8);
    EXPECT_NEAR(effect->getTarget(RhovelEffect::kAgeSlew), 2560.0 / fo, 1e-12);
}

TEST_F(RhovelMappingTest, LevelMixAndDepths)
{
    RhovelEffect* effect = makeEffect();
    set(effect, 'Levl', 1.0);
    // Full level is +18 dB, a factor of about 7.94, and the middle is exactly unity.
    EXPECT_DOUBLE_EQ(effect->getTarget(RhovelEffect::kLevel), std::pow(10.0, 0.9));
    set(effect, 'Levl', 0.5);
    EXPECT_EQ(effect->getTarget(RhovelEffect::kLevel), 1.0);
    set(effect, 'MixP', 0.25);
    EXPECT_EQ(effect->getTarget(RhovelEffect::kMix), 0.25);
    set(effect, 'WowP', 1.0);
    set(effect, 'Fltt', 1.0);
    EXPECT_EQ(effect->getTarget(RhovelEffect::kWowDepth), 0.8);
    EXPECT_EQ(effect->getTarget(RhovelEffect::kFlutterDepth), 0.2);
}

TEST_F(RhovelMappingTest, NoiseFloorIsSilence)
{
    RhovelEffect* effect = makeEffect();
    // Above zero the gain follows -120 + 60 * n dB, so 1e-9 gives about 1e-6 and 0.5 gives -90 dB.
    // Zero itself leaves that curve and must yield an exact 0.0, also when the parameter returns
    // to it.
    EXPECT_EQ(effect->getTarget(RhovelEffect::kNoiseGain), 0.0);
    set(effect, 'Nois', 1e-9);
    EXPECT_NEAR(effect->getTarget(RhovelEffect::kNoiseGain), 1e-6, 1e-12);
    set(effect, 'Nois', 0.5);
    EXPECT_DOUBLE_EQ(effect->getTarget(RhovelEffect::kNoiseGain), std::pow(10.0, -4.5));
    set(effect, 'Nois', 0.0);
    EXPECT_EQ(effect->getTarget(RhovelEffect::kNoiseGain), 0.0);
}

TEST_F(RhovelMappingTest, CutsAreDesignedAtTheOversampledRate)
{
    RhovelEffect* effect = makeEffect();
    start(effect, 48000.0);
    set(effect, 'LoCt', 0.5);
    set(effect, 'LoCQ', 1.0);
    // The design rate is 4 * 48000 = 192000. The two Q values tested, here and for the high cut,
    // are the ends of the range: sqrt(2) at 1.0 and 1/sqrt(2) at 0.0.
    expectSection(effect, RhovelEffect::kLowCut, Model::kHighPass, 192000.0, 100.0, 1.4142135623730951, 1.0);
    set(effect, 'HiCt', 1.0);
    set(effect, 'HiCQ', 0.0);
    expectSection(effect, RhovelEffect::kHighCut, Model::kLowPass, 192000.0, 1000.0, 0.7071067811865476, 1.0);
}

TEST_F(RhovelMappingTest, TapeSpeedScalesRatesHissAndSelectsTheEqualiser)
{
    RhovelEffect* effect = makeEffect();
    start(effect, 44100.0);
    Model model(44100.0, 2, 1);
    const struct
    {
        double speed, e;
    } speeds[] = {{1.0, 1.0}, {0.0, 0.5}};
    for (const auto& s : speeds) {
        set(effect, 'TpSp', s.speed);
        // The model is told of the tape speed but not of 'WwSp' or 'FlSp', so the comparison below
        // also shows that those two leave the hiss and equaliser coefficients alone.
        model.set('TpSp', s.speed);
        for (double wowSpeed : {0.0, 0.5, 1.0}) {
            set(effect, 'WwSp', wowSpeed);
            // The exponent runs from -1 to 1, so at full tape speed the wow rate goes from 1.21
            // through 3.63 to 10.89 Hz; the slow speed halves each.
            EXPECT_NEAR(effect->getTarget(RhovelEffect::kWowFreq), s.e * 3.63 * std::pow(3.0, (wowSpeed - 0.5) * 2.0),
                        1e-12);
        }
        set(effect, 'FlSp', 1.0);
        EXPECT_NEAR(effect->getTarget(RhovelEffect::kFlutterFreq1), s.e * 4.0 * 21.17, 1e-12);
        EXPECT_NEAR(effect->getTarget(RhovelEffect::kFlutterFreq2), s.e * 4.0 * 13.57, 1e-12);
        // The hiss shelf at the base rate, the equaliser at the oversampled one.
        expectSection(effect, RhovelEffect::kHiss, Model::kHighShelf1, 44100.0, s.e * 10350.0, 1.0, 3.9810717055349722);
        // Offset 25 is the sixth and last section, five slots each. Its corner drops from 25500 to
        // 12750 Hz at the slow speed, and its Q changes as well.
        expectSection(effect, RhovelEffect::kTapeEq + 25, Model::kLowPass, 4 * 44100.0, s.e * 25500.0,
                      s.e == 1.0 ? 0.8 : 0.75, 1.0);
        expectTapeSpeedSections(effect, model);
    }
    // The loops end at slow tape and wow speed 1.0, which gives 0.5 * 3.63 * 3 = 5.445 Hz.
    EXPECT_NEAR(effect->getTarget(RhovelEffect::kWowFreq), 5.445, 1e-12);
}

// A set-up at a new rate maps first with the previous factor; a change of only "Wow Speed"
// must redesign the whole group with the new one.
TEST_F(RhovelMappingTest, WowSpeedAloneRedesignsHissAndAllSixSections)
{
    RhovelEffect* effect = makeEffect();
    start(effect, 44100.0);
    ProcessSetup setup {kRealtime, kSample64, 512, 96000.0};
    ASSERT_EQ(effect->setupProcessing(setup), kResultOk);
    // Still the factor of the old rate: the first section, "Fast" high-pass at 19.51 Hz, Q 0.95.
    expectSection(effect, RhovelEffect::kTapeEq, Model::kHighPass, 4 * 96000.0, 19.51, 0.95, 1.0);
    set(effect, 'WwSp', 0.7);
    Model model(96000.0, 2, 1);
    model.set('WwSp', 0.7);
    expectTapeSpeedSections(effect, model);
    // The same section moves from a design rate of 384000 to 192000 although its frequency and Q
    // stay put, which shows the new factor of 2 has arrived.
    expectSection(effect, RhovelEffect::kTapeEq, Model::kHighPass, 2 * 96000.0, 19.51, 0.95, 1.0);
}

TEST_F(RhovelMappingTest, SetupAt44100)
{
    RhovelEffect* effect = makeEffect();
    start(effect, 44100.0);
    EXPECT_EQ(effect->getOversamplingFactor(), 4);
    // Four milliseconds at the oversampled rate: 0.004 * 176400 = 705.6 samples, which the buffer
    // rounds up to 706.
    EXPECT_DOUBLE_EQ(effect->getModulationLength(), 705.6);
    ASSERT_NE(effect->getModulationDelay(), nullptr);
    EXPECT_EQ(effect->getModulationDelay()->length, 706);
    EXPECT_EQ(effect->getModulationDelay()->numChannels, 2);
    // The age coefficient is worked out for the oversampled rate, the parameter smoothing for the
    // base rate; 20 per second means a time constant of 50 ms.
    EXPECT_EQ(effect->getAgeCoefficient(), 1.0 - std::exp(-2703.968796944735 / 176400.0));
    EXPECT_EQ(effect->getSmoothingCoefficient(), 1.0 - std::exp(-20.0 / 44100.0));
    EXPECT_EQ(effect->getSmoothedValueCount(), 63);
    EXPECT_EQ(effect->getHum().frequency, 50.0);
    EXPECT_EQ(effect->getHum().period, 0.02);
    EXPECT_EQ(effect->getFlutter1().period, 1.0 / 21.17);
    for (const TarnLib::TapeOscillator* o :
         {&effect->getHum(), &effect->getWow(), &effect->getFlutter1(), &effect->getFlutter2()})
        EXPECT_EQ(o->increment, 1.0 / 44100.0);
    // Activation puts the smoothed values straight on their targets, so the first block starts
    // without a glide.
    for (int32 i = 0; i < 63; ++i)
        EXPECT_EQ(effect->getCurrent(i), effect->getTarget(i)) << i;
    EXPECT_EQ(effect->getLatencySamples(), 32u);
}

TEST_F(RhovelMappingTest, OversamplingFactorByRate)
{
    RhovelEffect* effect = makeEffect();
    const struct
    {
        // The factor changes at exactly 50000 and 100000 Hz; 49999.9 sits just below the first
        // limit and still gets 4.
        double rate;
        int32 factor;
    } cases[] = {{48000.0, 4}, {49999.9, 4}, {50000.0, 2}, {96000.0, 2}, {100000.0, 1}, {192000.0, 1}};
    for (const auto& c : cases) {
        // One effect goes through all the rates, so each start has to resize the delay left by the
        // previous one. At 49999.9 Hz, 4 * 49999.9 * 0.004 = 799.9984 rounds up to 800 samples.
        start(effect, c.rate);
        EXPECT_EQ(effect->getOversamplingFactor(), c.factor) << c.rate;
        EXPECT_EQ(effect->getModulationDelay()->length, static_cast<int32>(std::ceil(c.factor * c.rate * 0.004)));
    }
}

} // namespace
} // namespace TarnTest

#include "tests/products/rhovel/RhovelFixture.h"

#include "core/dsp/BiquadDesign.h"
#include "core/dsp/DelayBuffer.h"
#include "products/rhovel/RhovelTables.h"

#include <cmath>

using namespace Steinberg;
using namespace Steinberg::Vst;
using TarnLib::RhovelEffect;

namespace TarnTest {
namespace {

class RhovelMappingTest : public RhovelFixture
{
protected:
    // The five target slots of a section against a fresh design.
    static void expectSection(RhovelEffect* effect, int32 slot, int32 type, double rate, double frequency, double q,
                              double gain)
    {
        double expected[TarnLib::kBiquadCoefficientCount];
        TarnLib::designBiquad(expected, type, rate, frequency, q, gain, -1.0);
        for (int32 k = 0; k < TarnLib::kBiquadCoefficientCount; ++k)
            EXPECT_EQ(effect->getTarget(slot + k), expected[k]) << "slot " << slot + k;
    }
    static void expectTapeEq(RhovelEffect* effect, int32 row, double oversampledRate)
    {
        for (int32 k = 0; k < TarnLib::kTapeEqSectionCount; ++k) {
            const TarnLib::TapeEqSection& s = TarnLib::kTapeEqTable[row][k];
            expectSection(effect, RhovelEffect::kTapeEq + 5 * k, s.type, oversampledRate, s.frequency, s.q,
                          std::pow(10.0, s.gainDb * 0.05));
        }
    }
};

TEST_F(RhovelMappingTest, DirtDrivesFromMinus40ToPlus20Decibels)
{
    RhovelEffect* effect = makeEffect();
    const struct
    {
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
    EXPECT_DOUBLE_EQ(effect->getTarget(RhovelEffect::kAgeFeedback), 0.1);
    EXPECT_DOUBLE_EQ(effect->getTarget(RhovelEffect::kAgeGain), 0.964 * std::pow(10.0, -0.025));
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
    expectSection(effect, RhovelEffect::kLowCut, TarnLib::HighPass, 192000.0, 100.0, 1.4142135623730951, 1.0);
    set(effect, 'HiCt', 1.0);
    set(effect, 'HiCQ', 0.0);
    expectSection(effect, RhovelEffect::kHighCut, TarnLib::LowPass, 192000.0, 1000.0, 0.7071067811865476, 1.0);
}

TEST_F(RhovelMappingTest, TapeSpeedScalesRatesHissAndSelectsTheEqualiser)
{
    RhovelEffect* effect = makeEffect();
    start(effect, 44100.0);
    const double fo = 4 * 44100.0;
    const struct
    {
        double speed, e;
        int32 row;
    } speeds[] = {{1.0, 1.0, 1}, {0.0, 0.5, 0}};
    for (const auto& s : speeds) {
        set(effect, 'TpSp', s.speed);
        for (double wowSpeed : {0.0, 0.5, 1.0}) {
            set(effect, 'WwSp', wowSpeed);
            EXPECT_NEAR(effect->getTarget(RhovelEffect::kWowFreq),
                        s.e * 3.63 * std::pow(3.0, (wowSpeed - 0.5) * 2.0), 1e-12);
        }
        set(effect, 'FlSp', 1.0);
        EXPECT_NEAR(effect->getTarget(RhovelEffect::kFlutterFreq1), s.e * 4.0 * 21.17, 1e-12);
        EXPECT_NEAR(effect->getTarget(RhovelEffect::kFlutterFreq2), s.e * 4.0 * 13.57, 1e-12);
        expectSection(effect, RhovelEffect::kHiss, TarnLib::HighShelf1, 44100.0, s.e * 10350.0, 1.0,
                      3.9810717055349722);
        expectTapeEq(effect, s.row, fo);
    }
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
    expectTapeEq(effect, 1, 4 * 96000.0); // still the factor of the old rate
    set(effect, 'WwSp', 0.7);
    expectTapeEq(effect, 1, 2 * 96000.0);
    expectSection(effect, RhovelEffect::kHiss, TarnLib::HighShelf1, 96000.0, 10350.0, 1.0, 3.9810717055349722);
}

TEST_F(RhovelMappingTest, SetupAt44100)
{
    RhovelEffect* effect = makeEffect();
    start(effect, 44100.0);
    EXPECT_EQ(effect->getOversamplingFactor(), 4);
    EXPECT_DOUBLE_EQ(effect->getModulationLength(), 705.6);
    ASSERT_NE(effect->getModulationDelay(), nullptr);
    EXPECT_EQ(effect->getModulationDelay()->length, 706);
    EXPECT_EQ(effect->getModulationDelay()->numChannels, 2);
    EXPECT_EQ(effect->getAgeCoefficient(), 1.0 - std::exp(-2703.968796944735 / 176400.0));
    EXPECT_EQ(effect->getSmoothingCoefficient(), 1.0 - std::exp(-20.0 / 44100.0));
    EXPECT_EQ(effect->getSmoothedValueCount(), 63);
    EXPECT_EQ(effect->getHum().frequency, 50.0);
    EXPECT_EQ(effect->getHum().period, 0.02);
    EXPECT_EQ(effect->getFlutter1().period, 1.0 / 21.17);
    for (const TarnLib::TapeOscillator* o :
         {&effect->getHum(), &effect->getWow(), &effect->getFlutter1(), &effect->getFlutter2()})
        EXPECT_EQ(o->increment, 1.0 / 44100.0);
    for (int32 i = 0; i < 63; ++i)
        EXPECT_EQ(effect->getCurrent(i), effect->getTarget(i)) << i;
    EXPECT_EQ(effect->getLatencySamples(), 32u);
}

TEST_F(RhovelMappingTest, OversamplingFactorByRate)
{
    RhovelEffect* effect = makeEffect();
    const struct
    {
        double rate;
        int32 factor;
    } cases[] = {{48000.0, 4}, {49999.9, 4}, {50000.0, 2}, {96000.0, 2}, {100000.0, 1}, {192000.0, 1}};
    for (const auto& c : cases) {
        start(effect, c.rate);
        EXPECT_EQ(effect->getOversamplingFactor(), c.factor) << c.rate;
        EXPECT_EQ(effect->getModulationDelay()->length, static_cast<int32>(std::ceil(c.factor * c.rate * 0.004)));
    }
}

} // namespace
} // namespace TarnTest

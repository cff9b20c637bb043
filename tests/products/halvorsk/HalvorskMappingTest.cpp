/*
 * Checks how parameter values become the numbers the signal path works with: gains, filter
 * coefficients and time constants. Setting a parameter updates its targets at once, so the tests
 * read them without processing audio. Filters are judged by their magnitude response instead of
 * raw coefficients, and the fixture's 48 kHz with factor 4 makes 192 kHz the rate for those
 * responses. The last case processes a block to show that activation resets the running state.
 */
#include "tests/products/halvorsk/HalvorskFixture.h"

#include <cmath>
#include <complex>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace TarnLib;

namespace HalvorskTest {
namespace {

// Magnitude of a coefficient record at `frequency`.
double magnitude(const double* c, double sampleRate, double frequency)
{
    // One sample of delay at this frequency: 1 at DC and -1 at half the sample rate.
    const std::complex<double> z1 = std::polar(1.0, -2.0 * 3.141592653589793 * frequency / sampleRate);
    const std::complex<double> z2 = z1 * z1;
    // A record interleaves its terms: c[0], c[1] and c[3] form the numerator, c[2] and c[4] the
    // denominator after an implied 1. At DC the result is (c0 + c1 + c3) / (1 + c2 + c4).
    return std::abs((c[0] + c[1] * z1 + c[3] * z2) / (1.0 + c[2] * z1 + c[4] * z2));
}

class HalvorskMapping : public HalvorskFixture
{
protected:
    void SetUp() override
    {
        HalvorskFixture::SetUp();
        initialize();
        // Activated up front, so the sample rate is known before a test reads its targets.
        start(48000.0);
    }

    // Five targets from `index` on.
    std::vector<double> record(int32 index) const
    {
        std::vector<double> values;
        // The five coefficients of a filter lie next to each other among the smoothed values, in
        // the order magnitude() expects.
        for (int32 i = index; i < index + 5; ++i)
            values.push_back(effect->getTarget(i));
        return values;
    }
};

TEST_F(HalvorskMapping, SetsUpTheRateTheFactorAndTheSmoothing)
{
    EXPECT_EQ(effect->getOversamplingFactor(), 4);
    EXPECT_EQ(effect->getSmoothedValueCount(), 28);
    // Smoothing and needle run at the host rate, not the oversampled one: rates of 20 and 5 per
    // second are time constants of 50 ms and 200 ms, or 2400 and 9600 samples.
    EXPECT_DOUBLE_EQ(effect->getSmoothingCoefficient(), 1.0 - std::exp(-20.0 / 48000.0));
    EXPECT_DOUBLE_EQ(effect->getVuCoefficient(), 1.0 - std::exp(-5.0 / 48000.0));
    EXPECT_EQ(effect->getLatencySamples(), 32u);
    // The factor halves as the host rate doubles, so 48, 96 and 192 kHz all give 192 kHz inside.
    start(96000.0);
    EXPECT_EQ(effect->getOversamplingFactor(), 2);
    start(192000.0);
    EXPECT_EQ(effect->getOversamplingFactor(), 1);
}

TEST_F(HalvorskMapping, MapsDriveAndLevelToTheirGains)
{
    const struct
    {
        // The drive gain has a fixed offset of -16 dB: 0 dB gives 10^-0.8 = 0.158 and 40 dB gives
        // 10^1.2 = 15.8. Level multiplies its own constant, the value at 0 dB, by the decibel
        // gain.
        ParamID id;
        double plain;
        int32 index;
        double expected;
    } cases[] = {{kDriveId, 0.0, HalvorskEffect::kDrive, 0.15848931924611134},
                 {kDriveId, 40.0, HalvorskEffect::kDrive, 15.848931924611133},
                 {kLevelId, 0.0, HalvorskEffect::kLevel, 0.03091445944048386},
                 {kLevelId, 24.0, HalvorskEffect::kLevel, std::pow(10.0, 0.05 * 24.0) * 0.03091445944048386}};
    for (const auto& c : cases) {
        setPlain(c.id, c.plain);
        EXPECT_DOUBLE_EQ(effect->getTarget(c.index), c.expected) << c.plain;
    }
}

TEST_F(HalvorskMapping, CompOffRemovesTheMakeupAndTheSideChainFiltersGain)
{
    setPlain(kMakeupId, 12.0);
    EXPECT_DOUBLE_EQ(effect->getTarget(HalvorskEffect::kMakeup), std::pow(10.0, 0.6));
    setNormalized(kCompStatusId, 0.0);
    EXPECT_EQ(effect->getTarget(HalvorskEffect::kMakeup), 1.0);
    // These two targets are c[0] and c[1], the numerator of the first-order side-chain filter;
    // with both at 0 it passes no signal.
    EXPECT_EQ(effect->getTarget(HalvorskEffect::kSideChainFilter), 0.0);
    EXPECT_EQ(effect->getTarget(HalvorskEffect::kSideChainFilter + 1), 0.0);
    // Moving the makeup while compression is off must not bring its gain back.
    setPlain(kMakeupId, 20.0);
    EXPECT_EQ(effect->getTarget(HalvorskEffect::kMakeup), 1.0);
}

// A first-order high-pass designed by the prewarped bilinear transform passes 1/sqrt(2) at its
// frequency, nothing at DC and its gain at Nyquist; the cookbook low-pass passes Q at its
// frequency, 1 at DC and nothing at Nyquist. All at the oversampled rate 4 x 48 kHz.
TEST_F(HalvorskMapping, ScFilterMovesTheSideChainHighPassTenfoldAndMakeupKeepsTheMode)
{
    const double fs = 192000.0;
    const double halfPower = 0.7071067811865476;
    std::vector<double> c = record(HalvorskEffect::kSideChainFilter);
    EXPECT_NEAR(magnitude(c.data(), fs, 8.488263631567753), halfPower, 1e-9);
    EXPECT_NEAR(magnitude(c.data(), fs, 0.0), 0.0, 1e-12);
    EXPECT_NEAR(magnitude(c.data(), fs, 96000.0), 1.0, 1e-9);
    // Zero second-order terms confirm that the filter is first order.
    EXPECT_EQ(c[3], 0.0);
    EXPECT_EQ(c[4], 0.0);
    setNormalized(kCompStatusId, 1.0);
    c = record(HalvorskEffect::kSideChainFilter);
    EXPECT_NEAR(magnitude(c.data(), fs, 84.88263631567753), halfPower, 1e-9);
    EXPECT_NEAR(magnitude(c.data(), fs, 96000.0), 1.0, 1e-9);
    // A makeup change must leave the filter record bit for bit as it was, including the tenfold
    // frequency of the selected mode.
    setPlain(kMakeupId, 6.0);
    EXPECT_EQ(record(HalvorskEffect::kSideChainFilter), c);
    EXPECT_DOUBLE_EQ(effect->getTarget(HalvorskEffect::kMakeup), 1.9952623149688795);
}

TEST_F(HalvorskMapping, TravelRunsTheLowPassFrom25300HzTo3500HzAndTheGainUpBySixDecibels)
{
    const double fs = 192000.0;
    setNormalized(kTravelId, 1.0);
    std::vector<double> c = record(HalvorskEffect::kTravelLowPass);
    // The magnitude at the design frequency is the Q: 0.7071 at full travel and 0.8367, the square
    // root of 0.7, at zero travel. The 25300 Hz lie above half the host rate, so this filter
    // depends on oversampling.
    EXPECT_NEAR(magnitude(c.data(), fs, 3500.0), 0.7071067811865476, 1e-9);
    EXPECT_NEAR(magnitude(c.data(), fs, 0.0), 1.0, 1e-12);
    EXPECT_NEAR(magnitude(c.data(), fs, 96000.0), 0.0, 1e-9);
    EXPECT_DOUBLE_EQ(effect->getTarget(HalvorskEffect::kTravelGain), 1.9952623149688797);
    // The valve smoothing slows down with travel: 10.7 microseconds are 2.05 samples at 192 kHz
    // and give a coefficient near 0.385, while the 3.4 microseconds at zero travel give about
    // 0.782.
    EXPECT_DOUBLE_EQ(effect->getValveSmoothing(), 1.0 - std::exp(-1.0 / (192000.0 * 1.07019e-05)));
    setNormalized(kTravelId, 0.0);
    c = record(HalvorskEffect::kTravelLowPass);
    EXPECT_NEAR(magnitude(c.data(), fs, 25300.0), 0.8366600265340756, 1e-9);
    EXPECT_NEAR(magnitude(c.data(), fs, 0.0), 1.0, 1e-12);
    EXPECT_EQ(effect->getTarget(HalvorskEffect::kTravelGain), 1.0);
    EXPECT_DOUBLE_EQ(effect->getValveSmoothing(), 1.0 - std::exp(-1.0 / (192000.0 * 3.4155e-06)));
}

TEST_F(HalvorskMapping, ShelfPotsFollowTheirTapers)
{
    EXPECT_NEAR(HalvorskEffect::lowShelfPosition(0.45), 0.2871, 1e-15);
    // Expects the mean of 0.13084 and 0.19, which is 0.16042; 0.19 is the taper's value at 0.5.
    EXPECT_NEAR(HalvorskEffect::highShelfPosition(0.45), 0.13084 + (0.19 - 0.13084) * 0.5, 1e-15);
    EXPECT_EQ(HalvorskEffect::lowShelfPosition(0.0), 0.0);
    EXPECT_EQ(HalvorskEffect::lowShelfPosition(1.0), 1.0);
    EXPECT_EQ(HalvorskEffect::highShelfPosition(0.5), 0.19);
    // A position beyond the pot's range is held at its end value.
    EXPECT_EQ(HalvorskEffect::highShelfPosition(2.0), 1.0);
}

TEST_F(HalvorskMapping, ShelfNetworksTiltTheirHalvesTowardsTheirBand)
{
    const double fs = 192000.0;
    // Dividing the response at a low frequency by that at a high one cancels the overall gain and
    // leaves the slope. Each call sets its parameter before reading, so the order in which EXPECT
    // evaluates its two arguments does not matter.
    const auto tilt = [&](ParamID id, int32 index, double n, double low, double high) {
        setNormalized(id, n);
        const std::vector<double> c = record(index);
        return magnitude(c.data(), fs, low) / magnitude(c.data(), fs, high);
    };
    EXPECT_GT(tilt(kLowShelfId, HalvorskEffect::kNetworkB, 1.0, 50.0, 5000.0),
              tilt(kLowShelfId, HalvorskEffect::kNetworkB, 0.0, 50.0, 5000.0));
    EXPECT_LT(tilt(kHighShelfId, HalvorskEffect::kNetworkA, 1.0, 200.0, 10000.0),
              tilt(kHighShelfId, HalvorskEffect::kNetworkA, 0.0, 200.0, 10000.0));
}

TEST_F(HalvorskMapping, TimingSetsAttackAndReleaseAtTheOversampledRate)
{
    setNormalized(kTimingId, 1.0);
    // 99.84 samples are 0.52 ms at 192 kHz. The other times are written in seconds: 0.15 s release
    // here, and 30 ms attack with 1.2 s release at the slow end.
    EXPECT_DOUBLE_EQ(effect->getAttackCoefficient(), 1.0 - std::exp(-1.0 / 99.84));
    EXPECT_DOUBLE_EQ(effect->getReleaseCoefficient(), 1.0 - std::exp(-1.0 / (192000.0 * 0.15)));
    setNormalized(kTimingId, 0.0);
    EXPECT_DOUBLE_EQ(effect->getAttackCoefficient(), 1.0 - std::exp(-1.0 / (192000.0 * 0.03)));
    EXPECT_DOUBLE_EQ(effect->getReleaseCoefficient(), 1.0 - std::exp(-1.0 / (192000.0 * 1.2)));
}

TEST_F(HalvorskMapping, SetActiveStartsWithoutAGlide)
{
    setPlain(kDriveId, 20.0);
    setNormalized(kTravelId, 0.8);
    setNormalized(kMeterModeId, 1.0);
    TarnTest::AudioBlock block(kSample64, 256, {2}, {2});
    for (int32 i = 0; i < 256; ++i)
        block.setInput(0, 0, i, 0.5 * std::sin(i * 0.3));
    // After 256 samples a glide has covered just 1 - exp(-20 * 256 / 48000), about 10 percent, so
    // current values still lie well away from their targets.
    process(block, 256);
    // Confirms that the block moved the voltage, so the 0 expected below is a real reset.
    EXPECT_NE(effect->getControlVoltage(), 0.0);
    // Activating again without deactivating first must already reset the state.
    ASSERT_EQ(effect->setActive(true), kResultOk);
    for (int32 i = 0; i < HalvorskEffect::kSmoothedCount; ++i)
        EXPECT_EQ(effect->getCurrent(i), effect->getTarget(i)) << i;
    EXPECT_EQ(effect->getControlVoltage(), 0.0);
    EXPECT_EQ(effect->getVuLevel(), 0.674);
    EXPECT_EQ(effect->getValveState(0, 0), 0.0);
    EXPECT_EQ(effect->getValveState(1, 0), 0.0);
    // The meter mode is a setting and not running state, so it survives activation; normalised 1
    // selects index 2.
    EXPECT_EQ(effect->getMeterMode(), 2);
}

} // namespace
} // namespace HalvorskTest

/*
 * Checks the path from meter level to display: needleValue() maps a linear level to a needle
 * position from 0 to 1, and onTimerTick() publishes that position as 'MtVU'. The gain reduction
 * report and the AAX meter table are checked separately. No audio is processed, so the levels are
 * passed in or come from the reset in start().
 */
#include "tests/products/vantor/VantorFixture.h"

#include "core/entry/ProductContract.h"

#include <cmath>

using namespace Steinberg;
using namespace Steinberg::Vst;
using TarnLib::VantorEffect;

namespace TarnTest {
namespace {

class VantorMeterTest : public VantorFixture
{};

// The meter level that reads 0 dB on the VU scale.
constexpr double kVuZeroLevel = 0.7071067811865476;

// The meter level that reads `dB` on the VU scale.
double levelAt(double dB)
{
    return kVuZeroLevel * std::pow(10.0, dB / 20.0);
}

TEST_F(VantorMeterTest, NeedleValuesOfTheVuScale)
{
    VantorEffect* effect = makeEffect();
    EXPECT_EQ(effect->needleValue(kVuZeroLevel), 0.6666666666666667);
    EXPECT_EQ(effect->needleValue(0.0), 0.0);
    EXPECT_EQ(effect->needleValue(1.0), 1.0);
    EXPECT_EQ(effect->needleValue(levelAt(-25.0)), 0.0);
    const double justAbove = effect->needleValue(levelAt(-19.99));
    EXPECT_GT(justAbove, 0.0);
    EXPECT_LT(justAbove, 0.001);
    // Positions are interpolated linearly in dB between scale marks: -10 dB sits at 1/9 and the
    // next 3 dB span another ninth, so -8.5 dB reads 1/6.
    EXPECT_NEAR(effect->needleValue(levelAt(-8.5)), 1.0 / 9.0 + 1.5 * (1.0 / 9.0) / 3.0, 1e-12);
    EXPECT_NEAR(effect->needleValue(levelAt(2.5)), 8.0 / 9.0 + 0.5 / 9.0, 1e-12);
    EXPECT_EQ(effect->needleValue(levelAt(3.5)), 1.0);
}

TEST_F(VantorMeterTest, BypassRestsTheNeedle)
{
    VantorEffect* effect = makeEffect();
    set(effect, 'MByp', 1.0);
    EXPECT_EQ(effect->needleValue(kVuZeroLevel), 0.0);
    EXPECT_EQ(effect->needleValue(1.0), 0.0);
}

TEST_F(VantorMeterTest, TimerTickPublishesTheNeedle)
{
    VantorEffect* effect = makeEffect();
    effect->onTimerTick();
    EXPECT_EQ(effect->getParamNormalized('MtVU'), 0.0);
    // Activation puts the level at its 0 dB rest, so the next tick publishes 2/3 without any
    // signal.
    start(effect, 44100.0);
    effect->onTimerTick();
    EXPECT_EQ(effect->getParamNormalized('MtVU'), 0.6666666666666667);
    set(effect, 'MByp', 1.0);
    effect->onTimerTick();
    EXPECT_EQ(effect->getParamNormalized('MtVU'), 0.0);
}

TEST_F(VantorMeterTest, GainReductionReportReadsTheMeter)
{
    VantorEffect* effect = makeEffect();
    effect->setParamNormalized('MtGR', 0.0);
    EXPECT_EQ(effect->getGainReductionValueInDb(), 0.0);
    effect->setParamNormalized('MtGR', 0.9);
    // The meter holds one minus the gain: 0.9 leaves a gain of 0.1, which is -20 dB.
    EXPECT_NEAR(effect->getGainReductionValueInDb(), -20.0, 1e-9);
}

TEST_F(VantorMeterTest, MeterTableHoldsTheGainReductionMeterAlone)
{
    const AAX_Meter_Desc& meter = TarnLib::kMeterList[0];
    EXPECT_STREQ(meter.mName, "GR Meter");
    EXPECT_EQ(meter.mID, int32('MtGR'));
    EXPECT_EQ(meter.mOrientation, 0);
    EXPECT_EQ(meter.mType, 2);
    // A null name ends the table.
    EXPECT_EQ(TarnLib::kMeterList[1].mName, nullptr);
}

} // namespace
} // namespace TarnTest

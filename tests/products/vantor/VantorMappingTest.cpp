/*
 * Pins how normalized parameter values and the sample rate become the effect's targets,
 * coefficients and resting states. Each test makes an effect, sets parameters and reads the
 * results back through getters. Setting a parameter moves its target at once, while the current
 * value glides after it and jumps to it on deactivation. Tests that use riseTime() must start the
 * effect at 44100 Hz, because the helper has that rate built in.
 */
#include "tests/products/vantor/VantorFixture.h"

#include <cmath>

using namespace Steinberg;
using namespace Steinberg::Vst;
using TarnLib::VantorEffect;

namespace TarnTest {
namespace {

class VantorMappingTest : public VantorFixture
{};

// The level calibration in the emphasis numerator, and the meter level that reads 0 dB.
constexpr double kLevelScale = 8.70142984443495;
constexpr double kVuZeroLevel = 0.7071067811865476;

// The one-pole coefficient with a 10 % to 90 % rise time of `seconds` at 4 x 44100 Hz.
double riseTime(double seconds)
{
    // A one-pole filter takes ln 9, about 2.2 time constants, to go from 10 % to 90 %, so the
    // factor 1 / 2.2 turns the rise time into a time constant. For 0.004 s that is 320.7 samples
    // and a coefficient of about 0.00311.
    return 1.0 - std::exp(-1.0 / (seconds * 0.45454545454545453 * 176400.0));
}

// DC gain of a first-order record (b0, b1, a1).
double dcGain(const VantorEffect* effect, int32 slot)
{
    // At DC z is 1, which leaves (b0 + b1) / (1 + a1), with a1 carrying its denominator sign.
    // Slots + 3 and + 4 are ignored, so the result holds only for records where they are zero.
    return (effect->getTarget(slot) + effect->getTarget(slot + 1)) / (1.0 + effect->getTarget(slot + 2));
}

TEST_F(VantorMappingTest, SetUpAt44100Hz)
{
    VantorEffect* effect = makeEffect();
    start(effect, 44100.0);
    EXPECT_EQ(effect->getOversampling(), 4);
    EXPECT_DOUBLE_EQ(effect->getSmoothingCoefficient(), 0.0004534119169640194);
    EXPECT_NEAR(effect->getGridCoefficient(), 0.70479056151424, 1e-14);
    EXPECT_DOUBLE_EQ(effect->getCathodeCoefficient(), 0.0002834065447940848);
    EXPECT_DOUBLE_EQ(effect->getNeedleRate(), 0.0002849517136472624);
}

TEST_F(VantorMappingTest, SetUpAt96000Hz)
{
    VantorEffect* effect = makeEffect();
    start(effect, 96000.0);
    // At 44100 Hz the same coefficient is about 0.705, so it has to follow the rate given at
    // set-up.
    EXPECT_NEAR(effect->getGridCoefficient(), 0.6740266041356522, 1e-15);
}

// The expected values fit a different law for each parameter. Torque is linear, 0.5 + 2.5 * value,
// so 0.2 gives 1.0. Density is exponential, 10^(2.9 * value - 0.9), so 0.25 gives 10^-0.175 =
// 0.668. The input end points lie 54 dB apart, and link passes through unchanged.
TEST_F(VantorMappingTest, InputDensityAndTorqueTargets)
{
    VantorEffect* effect = makeEffect();
    start(effect, 44100.0);
    const struct
    {
        ParamID id;
        double value;
        int32 slot;
        double target;
    } cases[] = {
        {'Inpt', 0.0, VantorEffect::kSidechainDrive, 0.002185700356096866},
        {'Inpt', 1.0, VantorEffect::kSidechainDrive, 1.0954451150103328},
        {'Dens', 0.0, VantorEffect::kDensity, 0.12589254117941673},
        {'Dens', 0.25, VantorEffect::kDensity, 0.6683439175686147},
        {'Dens', 1.0, VantorEffect::kDensity, 100.0000000000001},
        {'Torq', 0.0, VantorEffect::kTorque, 0.5},
        {'Torq', 0.2, VantorEffect::kTorque, 1.0},
        {'Torq', 1.0, VantorEffect::kTorque, 3.0},
        {'Link', 0.3, VantorEffect::kLink, 0.3},
    };
    for (const auto& c : cases) {
        set(effect, c.id, c.value);
        // Read with no block processed in between, so the target must change inside the parameter
        // call itself.
        EXPECT_DOUBLE_EQ(effect->getTarget(c.slot), c.target) << c.id << " at " << c.value;
    }
}

TEST_F(VantorMappingTest, EmphasisIsALevelScaledShelfAndItsExactInverse)
{
    VantorEffect* effect = makeEffect();
    start(effect, 44100.0);
    const int32 emphasis = VantorEffect::kEmphasisSection;
    const int32 deemphasis = VantorEffect::kDeemphasisSection;
    // At the centre the shelf is flat: b0 = 1 and b1 = a1 before the level scale.
    EXPECT_DOUBLE_EQ(effect->getTarget(emphasis), kLevelScale);
    EXPECT_DOUBLE_EQ(effect->getTarget(emphasis + 1), effect->getTarget(emphasis + 2) * kLevelScale);
    // The two halves of the knob have different ranges: 0.0 gives 10^0.45, or +9 dB, and 1.0 gives
    // 10^-0.6, or -12 dB. Just above the centre, 0.505 gives -12 * 0.005 / 0.5 = -0.12 dB, or
    // 10^-0.006, so the shelf may not stay flat around 0.5.
    const struct
    {
        double value;
        double shelfGain;
    } cases[] = {{0.5, 1.0}, {0.505, std::pow(10.0, -0.006)}, {0.0, 2.8183829312644537}, {1.0, 0.25118864315095796}};
    for (const auto& c : cases) {
        set(effect, 'Emph', c.value);
        SCOPED_TRACE(c.value);
        EXPECT_NEAR(dcGain(effect, emphasis) / kLevelScale, c.shelfGain, 1e-12);
        // Inverting a first-order section swaps numerator and denominator, and scaling by 1 / b0
        // makes the leading denominator term 1 again: (1 / b0, a1 / b0, b1 / b0). This undoes the
        // level scale too. The comparisons are exact, so dividing by b0 instead of multiplying by
        // the reciprocal could fail them by a rounding step.
        const double r = 1.0 / effect->getTarget(emphasis);
        EXPECT_EQ(effect->getTarget(deemphasis), r);
        EXPECT_EQ(effect->getTarget(deemphasis + 1), effect->getTarget(emphasis + 2) * r);
        EXPECT_EQ(effect->getTarget(deemphasis + 2), effect->getTarget(emphasis + 1) * r);
        EXPECT_EQ(effect->getTarget(deemphasis + 3), 0.0);
        EXPECT_EQ(effect->getTarget(deemphasis + 4), 0.0);
        EXPECT_NEAR(dcGain(effect, emphasis) * dcGain(effect, deemphasis), 1.0, 1e-12);
    }
}

TEST_F(VantorMappingTest, ShapeIsAScaledAllPassAtTheFrequency)
{
    VantorEffect* effect = makeEffect();
    start(effect, 44100.0);
    const int32 shape = VantorEffect::kShapeSection;
    set(effect, 'ScSh', 0.5);
    // With a zero numerator the section adds nothing, and the direct 1 in the sum leaves a flat
    // response.
    EXPECT_EQ(effect->getTarget(shape), 0.0);
    EXPECT_EQ(effect->getTarget(shape + 1), 0.0);
    // "Low Pass": 1 + all-pass has gain 2 at DC; "High Pass": 0 at DC.
    set(effect, 'ScSh', 0.0);
    // The section's own DC gain is +1 at this end of the knob and -1 at the other, where it
    // cancels the direct signal.
    EXPECT_NEAR(1.0 + dcGain(effect, shape), 2.0, 1e-12);
    set(effect, 'ScSh', 1.0);
    EXPECT_NEAR(1.0 + dcGain(effect, shape), 0.0, 1e-12);
    EXPECT_EQ(effect->getTarget(shape + 3), 0.0);
    EXPECT_EQ(effect->getTarget(shape + 4), 0.0);
}

// A knob at 1.0 selects Auto, and either one on Auto gives both the A and B pairs real rise times.
// Without Auto, B is fixed at attack 0 and release 1. The first row's attack is riseTime(0.01)
// written out as a number.
TEST_F(VantorMappingTest, DetectorCoefficientsOfTheThreeCases)
{
    const struct
    {
        const char* name;
        double attack;
        double release;
        double attackA, releaseA, attackB, releaseB;
    } cases[] = {
        {"10 ms, 500 ms", 0.5, 0.5, 0.0012463881451572068, riseTime(0.5), 0.0, 1.0},
        {"4 ms, Auto", 0.25, 1.0, riseTime(0.004), riseTime(0.033), riseTime(0.004), riseTime(4.0)},
        {"Auto, 500 ms", 1.0, 0.5, riseTime(0.15), riseTime(0.033), riseTime(0.01), riseTime(0.5)},
    };
    for (const auto& c : cases) {
        VantorEffect* effect = makeEffect();
        set(effect, 'Attk', c.attack);
        set(effect, 'Rels', c.release);
        // Starting after the knobs are set shows that set-up derives the coefficients from values
        // already stored.
        start(effect, 44100.0);
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(effect->getAttackA(), c.attackA);
        EXPECT_DOUBLE_EQ(effect->getReleaseA(), c.releaseA);
        EXPECT_DOUBLE_EQ(effect->getAttackB(), c.attackB);
        EXPECT_DOUBLE_EQ(effect->getReleaseB(), c.releaseB);
    }
}

TEST_F(VantorMappingTest, MeterModeAndItsRestingNeedle)
{
    VantorEffect* effect = makeEffect();
    start(effect, 44100.0);
    EXPECT_EQ(effect->getMeterMode(), 1);
    EXPECT_EQ(effect->getVuLevel(), kVuZeroLevel);
    const struct
    {
        double value;
        int32 mode;
        double restingLevel;
    } cases[] = {{0.33, 0, 0.0}, {1.0, 2, 0.0}, {0.5, 1, kVuZeroLevel}};
    for (const auto& c : cases) {
        set(effect, 'Metr', c.value);
        EXPECT_EQ(effect->getMeterMode(), c.mode) << c.value;
        // Activating again resets the level to the rest position of the mode just chosen: 0 dB for
        // mode 1, zero level for the other two.
        effect->setActive(true);
        EXPECT_EQ(effect->getVuLevel(), c.restingLevel) << c.value;
    }
}

TEST_F(VantorMappingTest, ExternalKeyIsNeverUsedUnderTheVst2Wrapper)
{
    const struct
    {
        Wrapper wrapper;
        double target;
    } cases[] = {{Wrapper::kNone, 1.0}, {Wrapper::kVst2, 0.0}, {Wrapper::kAu, 1.0}, {Wrapper::kAax, 1.0}};
    for (const auto& c : cases) {
        VantorEffect* effect = makeEffect(c.wrapper);
        set(effect, 'ExSc', 1.0);
        EXPECT_EQ(effect->getTarget(VantorEffect::kExternalKey), c.target);
        set(effect, 'ExSc', 0.0);
        EXPECT_EQ(effect->getTarget(VantorEffect::kExternalKey), 0.0);
    }
    // A null host context counts as no VST2 wrapper, so the key stays available. The fixture does
    // not own this effect, hence the explicit terminate and release.
    auto* withoutContext = new VantorEffect(nullptr);
    ASSERT_EQ(withoutContext->initialize(nullptr), kResultOk);
    withoutContext->setParamNormalized('ExSc', 1.0);
    EXPECT_EQ(withoutContext->getTarget(VantorEffect::kExternalKey), 1.0);
    withoutContext->terminate();
    withoutContext->release();
}

TEST_F(VantorMappingTest, MonitoringTheSidechainForcesMixAndOutputToUnity)
{
    VantorEffect* effect = makeEffect();
    set(effect, 'DrWt', 0.3);
    set(effect, 'Outp', 0.75);
    // 0.75 stands for +12 dB, 10^(12 / 20) = 3.98.
    EXPECT_DOUBLE_EQ(effect->getTarget(VantorEffect::kOutputGain), 3.981071705534973);
    set(effect, 'Lstn', 1.0);
    EXPECT_EQ(effect->getTarget(VantorEffect::kListen), 1.0);
    EXPECT_EQ(effect->getTarget(VantorEffect::kMix), 1.0);
    EXPECT_EQ(effect->getTarget(VantorEffect::kOutputGain), 1.0);
    set(effect, 'DrWt', 0.2);
    // The new mix value is kept while monitoring holds the target at 1, and takes effect once
    // monitoring ends.
    EXPECT_EQ(effect->getTarget(VantorEffect::kMix), 1.0);
    set(effect, 'Lstn', 0.0);
    EXPECT_EQ(effect->getTarget(VantorEffect::kListen), 0.0);
    EXPECT_EQ(effect->getTarget(VantorEffect::kMix), 0.2);
    EXPECT_DOUBLE_EQ(effect->getTarget(VantorEffect::kOutputGain), 3.981071705534973);
}

TEST_F(VantorMappingTest, OperatingPointOfTheValveStage)
{
    VantorEffect* effect = makeEffect();
    start(effect, 44100.0);
    // The valve stage must already be settled after start(), before any block is processed, and
    // alike in both channels.
    EXPECT_NEAR(effect->getCathodeState(0), 0.48940527311978793, 1e-6);
    EXPECT_EQ(effect->getCathodeState(1), effect->getCathodeState(0));
    EXPECT_NEAR(effect->getRestPlate(), 147.6486817, 1e-4);
}

TEST_F(VantorMappingTest, ActivationSnapsTheGlideAndDeactivationResetsAlike)
{
    VantorEffect* effect = makeEffect();
    start(effect, 48000.0);
    set(effect, 'Dens', 0.9);
    set(effect, 'Outp', 0.1);
    // The change reaches the target alone; without this check the comparison after deactivation
    // could pass with no glide pending.
    EXPECT_NE(effect->getCurrent(VantorEffect::kDensity), effect->getTarget(VantorEffect::kDensity));
    AudioBlock block(kSample64, 256, {2, 2}, {2});
    block.setInputChannel(0, 0, sine(100.0, 48000.0, 0.9, 256));
    process(effect, block, 256);
    ASSERT_EQ(effect->setActive(false), kResultOk);
    for (int32 slot = 0; slot < VantorEffect::kSmoothedCount; ++slot)
        EXPECT_EQ(effect->getCurrent(slot), effect->getTarget(slot)) << slot;
    EXPECT_EQ(effect->getVuLevel(), kVuZeroLevel);
    EXPECT_NEAR(effect->getCathodeState(0), 0.48940527311978793, 1e-4);
}

} // namespace
} // namespace TarnTest

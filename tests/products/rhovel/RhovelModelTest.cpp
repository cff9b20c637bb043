#include "tests/products/rhovel/RhovelFixture.h"
#include "tests/products/rhovel/RhovelPresetRecord.h"
#include "tests/products/rhovel/RhovelReferenceModel.h"

#include "products/rhovel/TapeNoise.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace Steinberg;
using namespace Steinberg::Vst;
using TarnLib::RhovelEffect;

namespace TarnTest {
namespace {

constexpr int32 kSeed = 0x13579BDF;
// Every run starts the noise word elsewhere, so that the runs together meet the rare crackles.
int32 seedOfRun(uint32 run)
{
    return static_cast<int32>((0x13579BDFu + 0x9E3779B8u * run) | 1u);
}
const double kRates[] = {44100.0, 48000.0, 88200.0, 96000.0, 192000.0};

// The effect and the model run the same operations in the same order and agree bit for bit on
// the platforms built here. The bound leaves room for a harmless regrouping inside one expression
// (a unit in the last place, 1.1e-16 of the value, per operation): the tape equaliser's lowest
// sections, whose poles lie within 4.4e-4 of z = 1 at 176.4 kHz, and the age feedback carry such
// steps over thousands of samples, to about 2e-12 of the block's peak when the saturator's
// products are grouped otherwise. A fault anywhere in the signal path moves the output by 1e-6
// of full scale or more.
constexpr double kDoubleTolerance = 1e-11; // of the block's peak, at least of full scale 1
// With 32-bit samples the effect narrows its double result once: half a unit in the last place,
// at most 2^-24 of the value, on top of the double tolerance.
constexpr double kFloatRelativeTolerance = 5.9604644775390625e-08; // 2^-24

struct Change
{
    ParamID id;
    double value;
};
// A block of audio and the parameter changes that arrive before it.
struct Step
{
    int32 samples;
    std::vector<Change> changes;
};

// Programme material: two sines, white noise and a loud burst that drives the tape into its
// saturator, rounded to single precision so that both sample sizes see the same input.
Channels programme(int32 channels, int32 numSamples, double rate)
{
    Channels signal(static_cast<size_t>(channels), std::vector<double>(static_cast<size_t>(numSamples)));
    uint32 lcg = 12345;
    for (int32 c = 0; c < channels; ++c) {
        for (int32 n = 0; n < numSamples; ++n) {
            lcg = lcg * 1664525u + 1013904223u;
            const double white = (static_cast<double>(lcg >> 8) / 8388608.0 - 1.0) * 0.1;
            const double t = n / rate;
            const bool burst = n > numSamples / 3 && n < numSamples / 2;
            const double value = (0.35 * std::sin(2 * 3.141592653589793 * (220.0 + 90.0 * c) * t) +
                                  0.1 * std::sin(2 * 3.141592653589793 * 4700.0 * t) + white) *
                                 (burst ? 7.0 : 1.0);
            signal[size_t(c)][size_t(n)] = static_cast<float>(value);
        }
    }
    return signal;
}

Channels slice(const Channels& signal, size_t start, size_t count)
{
    Channels part;
    for (const std::vector<double>& channel : signal)
        part.emplace_back(channel.begin() + long(start), channel.begin() + long(start + count));
    return part;
}

class RhovelModelTest : public RhovelFixture
{
protected:
    // Runs the effect and the model through the same settings and steps and compares every
    // output sample and the noise word at the end.
    void compare(const std::vector<Change>& settings, const std::vector<Step>& steps, double rate, int32 channels,
                 int32 sampleSize, const std::string& what)
    {
        SCOPED_TRACE(what + " at " + std::to_string(rate) + " Hz, " + std::to_string(channels) + " ch, " +
                     (sampleSize == kSample32 ? "32" : "64") + "-bit");
        RhovelEffect* effect = makeEffect();
        const int32 seed = seedOfRun(runs++);
        RhovelReferenceModel model(rate, channels, seed);
        for (const Change& c : settings) {
            set(effect, c.id, c.value);
            model.set(c.id, c.value);
        }
        start(effect, rate, sampleSize);
        model.restart();
        TarnLib::TapeNoise::setState(seed);
        runSteps(effect, model, steps, rate, channels, sampleSize);
        crackles += model.crackleCount();
    }

    void runSteps(RhovelEffect* effect, RhovelReferenceModel& model, const std::vector<Step>& steps, double rate,
                  int32 channels, int32 sampleSize)
    {
        int32 total = 0;
        for (const Step& step : steps)
            total += step.samples;
        const Channels input = programme(channels, total, rate);
        size_t at = 0;
        for (const Step& step : steps) {
            for (const Change& c : step.changes) {
                set(effect, c.id, c.value);
                model.set(c.id, c.value);
            }
            const Channels block = slice(input, at, size_t(step.samples));
            const Channels actual = run(effect, block, sampleSize);
            const Channels expected = model.process(block);
            if (!matches(actual, expected, sampleSize, at))
                return;
            at += size_t(step.samples);
        }
        EXPECT_EQ(TarnLib::TapeNoise::getState(), model.noiseWord()) << "noise draws";
        EXPECT_EQ(effect->getGainReductionValueInDb(), 0.0);
    }

    static bool matches(const Channels& actual, const Channels& expected, int32 sampleSize, size_t offset)
    {
        double peak = 1.0;
        for (const std::vector<double>& channel : expected)
            for (double e : channel)
                peak = std::max(peak, std::fabs(e));
        for (size_t c = 0; c < expected.size(); ++c) {
            for (size_t n = 0; n < expected[c].size(); ++n) {
                const double e = expected[c][n];
                const double narrowing = sampleSize == kSample32 ? kFloatRelativeTolerance * std::fabs(e) : 0.0;
                if (!(std::fabs(actual[c][n] - e) <= kDoubleTolerance * peak + narrowing)) {
                    ADD_FAILURE() << "channel " << c << " sample " << offset + n << ": effect " << actual[c][n]
                                  << ", model " << e << ", difference " << actual[c][n] - e;
                    return false;
                }
            }
        }
        return true;
    }

    uint32 runs {0};
    int32 crackles {0}; // drawn by the model over the test's runs

    static std::vector<Step> blocks(int32 count, int32 size)
    {
        return std::vector<Step>(size_t(count), Step {size, {}});
    }
};

struct Setting
{
    const char* name;
    std::vector<Change> changes;
};

// Together the rows move every parameter off its default.
const Setting kSettings[] = {
    {"Default", {}},
    {"Slow tape, everything turned",
     {{'WowP', 0.7},
      {'WwSp', 0.2},
      {'Fltt', 0.6},
      {'FlSp', 0.85},
      {'Dirt', 0.9},
      {'AgeP', 0.75},
      {'Nois', 0.6},
      {'LoCt', 0.35},
      {'LoCQ', 0.9},
      {'HiCt', 0.55},
      {'HiCQ', 0.15},
      {'MixP', 0.7},
      {'Levl', 0.3},
      {'TpSp', 0.0}}},
    {"Everything at its far end",
     {{'WowP', 1.0},
      {'WwSp', 1.0},
      {'Fltt', 1.0},
      {'FlSp', 0.0},
      {'Dirt', 1.0},
      {'AgeP', 1.0},
      {'Nois', 1.0},
      {'LoCt', 1.0},
      {'LoCQ', 0.0},
      {'HiCt', 1.0},
      {'HiCQ', 1.0},
      {'MixP', 0.35},
      {'Levl', 1.0}}},
    {"Clean drive, fastest slew", {{'Dirt', 0.0}, {'AgeP', 0.0}, {'Nois', 0.25}, {'Levl', 0.62}}},
    {"Power Off", {{'Powr', 0.0}, {'Dirt', 0.8}, {'WowP', 0.5}}},
    {"Master bypass", {{'MByp', 1.0}, {'Dirt', 0.8}, {'Nois', 0.5}}},
};

TEST_F(RhovelModelTest, SettingsAtEveryRateChannelCountAndSampleSize)
{
    for (const Setting& setting : kSettings)
        for (double rate : kRates)
            for (int32 channels : {1, 2})
                for (int32 sampleSize : {kSample64, kSample32})
                    compare(setting.changes, blocks(6, 500), rate, channels, sampleSize, setting.name);
    EXPECT_GT(crackles, 10);
}

// Every smoothed target, the filter coefficients among them, as the model maps the setting.
TEST_F(RhovelModelTest, MappingOfEverySettingAtEveryRate)
{
    for (const Setting& setting : kSettings) {
        for (double rate : kRates) {
            SCOPED_TRACE(std::string(setting.name) + " at " + std::to_string(rate));
            RhovelEffect* effect = makeEffect();
            RhovelReferenceModel model(rate, 2, kSeed);
            for (const Change& c : setting.changes) {
                set(effect, c.id, c.value);
                model.set(c.id, c.value);
            }
            start(effect, rate);
            EXPECT_EQ(effect->getOversamplingFactor(), model.oversamplingFactor());
            for (int32 slot = 0; slot < RhovelReferenceModel::kSlotCount; ++slot) {
                EXPECT_NEAR(effect->getTarget(slot), model.target(slot), 1e-14 * std::fabs(model.target(slot)))
                    << "slot " << slot;
                EXPECT_EQ(effect->getCurrent(slot), effect->getTarget(slot)) << "slot " << slot;
            }
        }
    }
}

// Changes between blocks of uneven length: the power glides in from the off path, every group of
// the mapping moves while the tape runs, the master bypass glides out and back.
TEST_F(RhovelModelTest, ParameterChangesDuringProcessing)
{
    const std::vector<Step> steps = {
        {300, {}},
        {257, {{'Powr', 1.0}}},
        {400, {{'Dirt', 0.95}, {'AgeP', 0.8}, {'WowP', 0.9}, {'Fltt', 0.7}}},
        {333, {{'TpSp', 0.0}, {'WwSp', 0.9}, {'FlSp', 0.1}, {'Nois', 0.7}}},
        {128, {{'LoCt', 0.6}, {'LoCQ', 1.0}, {'HiCt', 0.7}, {'HiCQ', 0.0}}},
        {511, {{'MixP', 0.4}, {'Levl', 0.8}, {'MByp', 1.0}}},
        {64, {{'MByp', 0.0}, {'TpSp', 1.0}, {'Nois', 0.0}}},
        {700, {{'Dirt', 0.1}, {'AgeP', 0.3}, {'WowP', 0.0}, {'LoCt', 0.1}}},
        {300, {{'Powr', 0.0}}},
    };
    for (double rate : kRates)
        for (int32 channels : {1, 2})
            for (int32 sampleSize : {kSample64, kSample32})
                compare({{'Powr', 0.0}, {'Nois', 0.4}}, steps, rate, channels, sampleSize, "changes");
}

// The smoothed values settle at once after activation and stay in place while nothing changes;
// a change after that moves them again, in every group of the mapping.
TEST_F(RhovelModelTest, ChangesAfterTheSmoothingHasSettled)
{
    const std::vector<Step> steps = {
        {300, {}},
        {257, {{'Dirt', 0.9}, {'WowP', 0.6}, {'Fltt', 0.5}, {'LoCt', 0.5}}},
        {300, {}},
        {400, {{'TpSp', 0.0}, {'WwSp', 0.8}, {'MixP', 0.5}}},
    };
    for (int32 channels : {1, 2})
        for (int32 sampleSize : {kSample64, kSample32})
            compare({{'Nois', 0.3}}, steps, 48000.0, channels, sampleSize, "after settling");
}

// "Power" off glides to the dry copy; once the smoothed power has settled the off path takes over.
TEST_F(RhovelModelTest, PowerGlidesOutToTheOffPath)
{
    std::vector<Step> steps = {{1000, {}}, {2048, {{'Powr', 0.0}}}};
    steps.resize(44, Step {2048, {}});
    compare({{'Dirt', 0.6}, {'Nois', 0.5}, {'WowP', 0.4}}, steps, 44100.0, 1, kSample64, "glide out");
}

// Every factory preset loaded as a host loads it; the model takes the values stored in the record.
TEST_F(RhovelModelTest, EveryFactoryPreset)
{
    int index = 0;
    for (const TarnLib::OskelPatch* const* p = TarnLib::kFactoryPresets; *p; ++p, ++index) {
        const double rate = kRates[index % 5];
        SCOPED_TRACE((*p)->name);
        RhovelEffect* effect = makeEffect();
        start(effect, rate);
        ASSERT_EQ(load(effect, **p), kResultOk);
        ASSERT_EQ(effect->setActive(true), kResultOk);
        RhovelReferenceModel model(rate, 2, kSeed);
        for (const auto& [id, value] : RhovelPresetRecord(**p).live)
            if (id != 'Bank')
                model.set(id, value);
        model.restart();
        TarnLib::TapeNoise::setState(kSeed);
        runSteps(effect, model, blocks(2, 512), rate, 2, kSample64);
    }
    EXPECT_EQ(index, 65);
}

} // namespace
} // namespace TarnTest

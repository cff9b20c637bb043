#include "tests/products/halvorsk/HalvorskFixture.h"
#include "tests/products/halvorsk/HalvorskReferenceModel.h"

#include "core/entry/ProductContract.h"
#include "sdk/presonus/ipslgainreduction.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace TarnLib;

namespace HalvorskTest {
namespace {

// In 64 bits the product and the model run the same operations in the same order and agree to
// the last bit; the tolerance of 1e-12 of full scale leaves room for round-off where a math
// library or a compiler orders a sum or a design step differently (a few units in the last place
// of a coefficient, carried on by the stages at about 1e-15), far below what any wrong stage gives.
constexpr double kTolerance64 = 1e-12;

const double kRates[] = {44100.0, 48000.0, 88200.0, 96000.0, 192000.0};
const ParamID kAutomatable[] = {kPowerId,       kDriveId,       kLowShelfId, kHighShelfId, kCompStatusId,
                                kAcThresholdId, kDcThresholdId, kTimingId,   kMakeupId,    kTravelId,
                                kLevelId,       kMixId,         kMeterModeId};

using Signal = HalvorskReferenceModel::Channels;

// Noise, two sines and loud bursts that compress and saturate, different in each channel, every
// sample exactly representable in single precision.
Signal testSignal(size_t length, int32 channels)
{
    Signal signal(static_cast<size_t>(channels));
    for (int32 ch = 0; ch < channels; ++ch) {
        const std::vector<double> hiss = noise(length, 0.25, 11 + ch);
        for (size_t i = 0; i < length; ++i) {
            const double t = static_cast<double>(i);
            const bool burst = (i / 700) % 2 == 1;
            const double tone = 0.3 * std::sin(0.031 * (ch + 1) * t) + 0.15 * std::sin(0.47 * t + ch);
            const double loud = burst ? 0.95 * std::sin(0.09 * t) * (1.0 - 0.3 * ch) : 0.0;
            signal[ch].push_back(static_cast<float>(std::clamp(hiss[i] + tone + loud, -1.0, 1.0)));
        }
    }
    return signal;
}

// A parameter change before the block of index `block`.
struct Change
{
    size_t block;
    ParamID id;
    double normalized;
};

class HalvorskModel : public HalvorskFixture
{
protected:
    void SetUp() override
    {
        HalvorskFixture::SetUp();
        initialize();
    }

    void setBoth(ParamID id, double normalized)
    {
        setNormalized(id, normalized);
        model.setNormalized(id, normalized);
    }

    void startBoth(double rate, int32 channels, int32 size)
    {
        SpeakerArrangement arrangement = channels == 1 ? SpeakerArr::kMono : SpeakerArr::kStereo;
        ASSERT_EQ(effect->setBusArrangements(&arrangement, 1, &arrangement, 1), kResultOk);
        start(rate, size, 1024);
        model.start(rate);
    }

    // One sample of the product against the model's; in 32 bits the product rounds the same
    // 64-bit result once more, which adds at most one unit in the last place of a float.
    double tolerance(double expected) const
    {
        if (sampleSize == kSample64)
            return kTolerance64;
        const float rounded = static_cast<float>(expected);
        return kTolerance64 + std::fabs(std::nextafter(rounded, 2.0f * rounded + 1.0f) - rounded);
    }

    // Runs `signal` through the product and the model in blocks of varying size, applying
    // `changes` between blocks, and compares every output sample, the "GR Meter" point of every
    // block, the needle that the timer publishes and the host's gain reduction in decibels.
    void compare(const Signal& signal, const std::vector<Change>& changes = {}, const std::string& label = "")
    {
        SCOPED_TRACE(label + " rate " + std::to_string(effect->getSampleRate()) + " channels " +
                     std::to_string(signal.size()) + (sampleSize == kSample64 ? " 64-bit" : " 32-bit"));
        const auto channels = static_cast<int32>(signal.size());
        const size_t length = signal[0].size();
        const size_t blockSizes[] = {512, 1, 300, 17, 1024, 64};
        TarnTest::AudioBlock block(sampleSize, 1024, {channels}, {channels});
        FUnknownPtr<Presonus::IGainReductionInfo> report(static_cast<IAudioProcessor*>(effect.get()));
        size_t start = 0;
        for (size_t b = 0; start < length; ++b) {
            for (const Change& change : changes)
                if (change.block == b)
                    setBoth(change.id, change.normalized);
            const size_t count = std::min(blockSizes[b % 6], length - start);
            Signal in(signal.size());
            for (int32 ch = 0; ch < channels; ++ch) {
                in[ch].assign(signal[ch].begin() + start, signal[ch].begin() + start + count);
                block.setInputChannel(0, ch, in[ch]);
            }
            process(block, static_cast<int32>(count));
            Signal expected;
            model.process(in, expected);
            for (int32 ch = 0; ch < channels; ++ch)
                for (size_t i = 0; i < count; ++i) {
                    ASSERT_NEAR(block.getOutput(0, ch, static_cast<int32>(i)), expected[ch][i],
                                tolerance(expected[ch][i]))
                        << "sample " << start + i << " channel " << ch << " expected " << expected[ch][i];
                }
            double point = -1.0;
            ASSERT_TRUE(grMeterPoint(point)) << "block " << b;
            ASSERT_NEAR(point, model.gainReductionPoint(), kTolerance64) << "block " << b;
            largestReduction = std::max(largestReduction, point);
            setNormalized(kGrMeterId, point);
            ASSERT_NEAR(report->getGainReductionValueInDb(), 20.0 * std::log10(1.0 - model.gainReductionPoint()), 1e-9)
                << "block " << b;
            effect->onTimerTick();
            ASSERT_NEAR(effect->getParamNormalized(kVuMeterId), model.needle(), kTolerance64) << "block " << b;
            start += count;
        }
    }

    // compare at every rate, mono and stereo, in 64 and 32 bits, each from a fresh instance
    // whose parameters `configure` sets.
    template <typename Configure>
    void compareEverywhere(Configure configure, size_t length, const std::vector<Change>& changes = {})
    {
        largestReduction = 0.0;
        for (double rate : kRates)
            for (int32 channels : {1, 2})
                for (int32 size : {kSample64, kSample32}) {
                    recreate();
                    model = HalvorskReferenceModel();
                    configure();
                    startBoth(rate, channels, size);
                    compare(testSignal(length, channels), changes);
                    if (HasFatalFailure())
                        return;
                }
    }

    HalvorskReferenceModel model;
    // The largest "GR Meter" point that compare has seen, so a test can show that it compressed.
    double largestReduction {0.0};
};

TEST_F(HalvorskModel, DefaultSoundsAsTheModelAtEveryRateWidthAndSampleSize)
{
    compareEverywhere([] {}, 3000);
}

// Settings that together move every parameter off its default, most of them compressing hard.
TEST_F(HalvorskModel, SettingsOffTheDefaultsSoundAsTheModel)
{
    const struct
    {
        bool compresses;
        std::vector<std::pair<ParamID, double>> values;
    } settings[] = {
        {true,
         {{kDriveId, 0.7},
          {kLowShelfId, 0.83},
          {kHighShelfId, 0.25},
          {kAcThresholdId, 0.9},
          {kDcThresholdId, 0.2},
          {kTimingId, 1.0},
          {kMakeupId, 0.3},
          {kTravelId, 0.0},
          {kLevelId, 0.6},
          {kMixId, 0.7},
          {kMeterModeId, 0.0}}},
        {true,
         {{kDriveId, 0.45},
          {kLowShelfId, 0.15},
          {kHighShelfId, 0.95},
          {kCompStatusId, 1.0},
          {kAcThresholdId, 0.6},
          {kDcThresholdId, 0.75},
          {kTimingId, 0.0},
          {kMakeupId, 0.8},
          {kTravelId, 1.0},
          {kLevelId, 0.3},
          {kMixId, 0.45},
          {kMeterModeId, 1.0}}},
        {false,
         {{kCompStatusId, 0.0},
          {kDriveId, 0.85},
          {kMakeupId, 0.5},
          {kTravelId, 0.73},
          {kLowShelfId, 0.0},
          {kHighShelfId, 1.0},
          {kAcThresholdId, 1.0},
          {kDcThresholdId, 0.9}}},
        {true,
         {{kDriveId, 1.0},
          {kAcThresholdId, 1.0},
          {kDcThresholdId, 0.95},
          {kTimingId, 1.0},
          {kLevelId, 1.0},
          {kMixId, 0.2}}},
        {true, {{kDriveId, 0.6}, {kAcThresholdId, 0.8}, {kDcThresholdId, 0.8}, {kMixId, 0.0}, {kMeterModeId, 1.0}}},
        {false, {{kPowerId, 0.0}, {kDriveId, 0.9}}},
        {false, {{'MByp', 1.0}, {kDriveId, 0.9}, {kMeterModeId, 0.0}}},
    };
    for (const auto& setting : settings) {
        SCOPED_TRACE("setting " + std::to_string(&setting - settings));
        compareEverywhere(
            [&] {
                for (const auto& value : setting.values)
                    setBoth(value.first, value.second);
            },
            2400);
        if (HasFatalFailure())
            return;
        if (setting.compresses) {
            EXPECT_GT(largestReduction, 0.3);
        }
    }
}

// Every parameter moves while audio runs: the bypass path until power comes on, the glides, the
// re-designed filters, power and the master bypass fading, the meter mode switching the needle.
TEST_F(HalvorskModel, ParameterChangesDuringProcessingSoundAsTheModel)
{
    const std::vector<Change> changes = {
        {1, kPowerId, 1.0},      {2, kDriveId, 0.9},      {2, kAcThresholdId, 0.95}, {3, kDcThresholdId, 0.85},
        {4, kTimingId, 1.0},     {5, kLowShelfId, 0.9},   {5, kHighShelfId, 0.1},    {6, kTravelId, 0.95},
        {7, kMakeupId, 0.6},     {7, kCompStatusId, 1.0}, {8, kLevelId, 0.7},        {8, kMixId, 0.6},
        {9, kMeterModeId, 0.0},  {10, kPowerId, 0.0},     {11, kPowerId, 1.0},       {12, 'MByp', 1.0},
        {13, kMeterModeId, 1.0}, {14, 'MByp', 0.0},       {15, kCompStatusId, 0.0},  {16, kTimingId, 0.0},
        {16, kTravelId, 0.2},    {17, kMeterModeId, 1.0}, {18, kCompStatusId, 0.5},  {19, kDriveId, 0.4}};
    compareEverywhere([&] { setBoth(kPowerId, 0.0); }, 6000, changes);
    EXPECT_GT(largestReduction, 0.3);
}

// A set-up starts with every glide at its end; settings changed after a stretch without changes
// glide from there as in the model.
TEST_F(HalvorskModel, ChangesAfterAStretchWithoutChangesSoundAsTheModel)
{
    const std::vector<Change> changes = {{4, kDriveId, 0.8},       {4, kLowShelfId, 0.8},   {4, kTravelId, 0.9},
                                         {4, kMixId, 0.7},         {4, kLevelId, 0.6},      {4, kMakeupId, 0.5},
                                         {4, kAcThresholdId, 1.0}, {4, kDcThresholdId, 1.0}};
    compareEverywhere([] {}, 8000, changes);
    EXPECT_GT(largestReduction, 0.1);
}

// Every factory preset, loaded as a host loads it, sounds as the model with the preset's values;
// the presets cycle through the rates, widths and sample sizes.
TEST_F(HalvorskModel, EveryFactoryPresetSoundsAsTheModelWithItsValues)
{
    int32 count = 0;
    for (; kFactoryPresets[count]; ++count) {
        const OskelPatch& patch = *kFactoryPresets[count];
        recreate();
        ASSERT_EQ(load(patch), kResultOk) << patch.name;
        model = HalvorskReferenceModel();
        for (ParamID id : kAutomatable)
            model.setNormalized(id, effect->getParamNormalized(id));
        const int32 channels = count % 3 == 0 ? 1 : 2;
        startBoth(kRates[count % 5], channels, count % 2 ? kSample32 : kSample64);
        compare(testSignal(1200, channels), {}, patch.name);
        if (HasFatalFailure())
            return;
    }
    EXPECT_EQ(count, 95);
}

// The presets whose settings are listed, with the model set from the listed plain values.
TEST_F(HalvorskModel, ListedPresetsSoundAsTheirListedSettings)
{
    // Plain value to normalised, as the presets store it (single precision).
    const auto normalized = [](const ListedColumn& column, double plain) {
        return static_cast<double>(static_cast<float>((plain - column.minimum) / (column.maximum - column.minimum)));
    };
    int32 run = 0;
    for (const ListedPreset& listed : kListedPresets) {
        int32 index = 0;
        while (kFactoryPresets[index] && std::strcmp(kFactoryPresets[index]->name, listed.name) != 0)
            ++index;
        ASSERT_NE(kFactoryPresets[index], nullptr) << listed.name;
        recreate();
        ASSERT_EQ(load(*kFactoryPresets[index]), kResultOk) << listed.name;
        model = HalvorskReferenceModel();
        for (int32 k = 0; k < 11; ++k)
            model.setNormalized(kListedColumns[k].id, normalized(kListedColumns[k], listed.values[k]));
        for (double rate : {44100.0, 96000.0}) {
            startBoth(rate, 2, run++ % 2 ? kSample32 : kSample64);
            compare(testSignal(2000, 2), {}, listed.name);
            if (HasFatalFailure())
                return;
        }
    }
}

} // namespace
} // namespace HalvorskTest

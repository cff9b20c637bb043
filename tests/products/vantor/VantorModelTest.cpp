#include "tests/products/vantor/VantorFixture.h"
#include "tests/products/vantor/VantorReferenceModel.h"

#include "core/entry/ProductContract.h"
#include "core/family/OskelPatch.h"

#include "pluginterfaces/vst/vstspeaker.h"
#include "public.sdk/source/common/memorystream.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

using namespace Steinberg;
using namespace Steinberg::Vst;
using TarnLib::VantorEffect;

namespace TarnTest {
namespace {

// Both run the same double-precision algorithm, so they differ by round-off only: the two
// implementations order a few products and sums differently (the filter designs, the kernels),
// which the recursions carry along without growing. 1e-12 of full scale (or of the sample's own
// size above full scale) leaves three decades above what the longest runs show.
constexpr double kTolerance64 = 1e-12;
// In 32-bit processing the product narrows each output sample to single precision once, after
// the same double-precision algorithm: half a float step (2^-24 of the sample) on top of the
// 64-bit round-off.
constexpr double kHalfFloatStep = 5.9604644775390625e-08;

double allowed(int32 sampleSize, double expected)
{
    const double scale = std::max(1.0, std::fabs(expected));
    const double narrowing = sampleSize == kSample32 ? kHalfFloatStep * std::fabs(expected) : 0.0;
    return kTolerance64 * scale + narrowing;
}

// A short test signal per channel: two sines, noise and a loud burst in the middle third that
// drives the side chain into compression and the valve stage towards saturation.
std::vector<double> testSignal(double sampleRate, int32 channel, int32 count, unsigned seed)
{
    std::mt19937 generator(seed + unsigned(channel) * 7919u);
    std::uniform_real_distribution<double> noise(-0.15, 0.15);
    std::vector<double> samples(static_cast<size_t>(count));
    for (int32 n = 0; n < count; ++n) {
        const double t = n / sampleRate;
        double x = 0.3 * std::sin(2 * 3.141592653589793 * (110.0 + 55.0 * channel) * t) +
                   0.1 * std::sin(2 * 3.141592653589793 * 3150.0 * t) + noise(generator);
        if (n >= count / 3 && n < 2 * count / 3)
            x += 0.9 * std::sin(2 * 3.141592653589793 * 700.0 * t) * (channel == 0 ? 1.0 : 0.5);
        samples[size_t(n)] = x;
    }
    return samples;
}

struct Setting
{
    ParamID id;
    double value;
};

// A parameter change as a host hands it between two blocks.
struct Change
{
    int32 block;
    ParamID id;
    double value;
};

struct ModelCase
{
    const char* name;
    std::vector<Setting> settings;
    bool externalKey; // the sidechain bus is active and carries its own signal
    std::vector<Change> changes;
    bool underVst2 {false}; // the host loads the product through its VST2 entry
};

// The largest differences between the product and the model over one run.
struct Differences
{
    double output {0.0}; // in units of the allowed difference of each sample
    double gainReduction {0.0};
    double vuLevel {0.0};
    double needle {0.0};
    double largestOutput {0.0};
    double largestReduction {0.0};
    double needleLow {1.0};
    double needleHigh {0.0};
};

// Block lengths that vary, so that block boundaries fall anywhere (one of a single sample).
const int32 kBlockLengths[] = {256, 77, 512, 1, 301, 128};
constexpr int32 kMaxBlock = 512;

class VantorModelTest : public VantorFixture
{
protected:
    // Runs `count` samples through a new product effect and the model alike and returns their
    // largest differences. Presets are loaded as saved states before the set-up.
    Differences compare(const ModelCase& c, double sampleRate, int32 numChannels, int32 sampleSize, int32 count,
                        const TarnLib::OskelPatch* preset = nullptr);
};

void applyPresetToModel(const TarnLib::OskelPatch* preset, VantorReferenceModel& model)
{
    // The first chunk of the state: identifiers and 32-bit float values, big-endian, from byte 16.
    const uint8* bytes = preset->state();
    auto word = [bytes](int32 at) {
        return uint32(bytes[at]) << 24 | uint32(bytes[at + 1]) << 16 | uint32(bytes[at + 2]) << 8 |
               uint32(bytes[at + 3]);
    };
    for (int32 k = 0; k < 19; ++k) {
        const ParamID id = word(16 + 8 * k);
        const uint32 bits = word(20 + 8 * k);
        float value;
        std::memcpy(&value, &bits, 4);
        if (id != 'Bank' && id != 'MtGR' && id != 'MtVU')
            model.setParameter(id, value);
    }
}

Differences VantorModelTest::compare(const ModelCase& c, double sampleRate, int32 numChannels, int32 sampleSize,
                                     int32 count, const TarnLib::OskelPatch* preset)
{
    VantorEffect* effect = makeEffect(c.underVst2 ? Wrapper::kVst2 : Wrapper::kNone);
    VantorReferenceModel model(sampleRate, numChannels, c.underVst2);
    if (numChannels == 1) {
        SpeakerArrangement mono = SpeakerArr::kMono;
        EXPECT_EQ(effect->setBusArrangements(&mono, 1, &mono, 1), kResultOk);
    }
    // A mono bus arrangement has no sidechain bus: the key is the program.
    const bool keyed = c.externalKey && numChannels == 2;
    if (keyed)
        effect->activateBus(kAudio, kInput, 1, true);
    if (preset) {
        auto stream = owned(new MemoryStream);
        stream->write(const_cast<uint8*>(preset->state()), int32(preset->size()), nullptr);
        stream->seek(0, IBStream::kIBSeekSet, nullptr);
        EXPECT_EQ(effect->setState(stream), kResultOk);
        applyPresetToModel(preset, model);
    }
    for (const Setting& s : c.settings) {
        set(effect, s.id, s.value);
        model.setParameter(s.id, s.value);
    }
    start(effect, sampleRate, sampleSize);
    model.activate();

    // The inputs, as the product reads them in its sample size.
    std::vector<std::vector<double>> inputs, keys;
    for (int32 ch = 0; ch < numChannels; ++ch) {
        inputs.push_back(testSignal(sampleRate, ch, count, 11));
        keys.push_back(keyed ? testSignal(sampleRate, ch, count, 29) : inputs.back());
        if (keyed)
            std::rotate(keys.back().begin(), keys.back().begin() + count / 3, keys.back().end());
    }
    if (sampleSize == kSample32)
        for (auto* signals : {&inputs, &keys})
            for (auto& channel : *signals)
                for (double& x : channel)
                    x = double(float(x));

    std::vector<int32> busChannels = {numChannels};
    if (numChannels == 2)
        busChannels.push_back(2);
    AudioBlock block(sampleSize, kMaxBlock, busChannels, {numChannels});
    TestParameterChanges outputChanges;
    std::vector<std::vector<double>> expected(static_cast<size_t>(numChannels), std::vector<double>(kMaxBlock));
    Differences differences;
    int32 blockIndex = 0;
    for (int32 at = 0; at < count; ++blockIndex) {
        for (const Change& change : c.changes) {
            if (change.block == blockIndex) {
                set(effect, change.id, change.value);
                model.setParameter(change.id, change.value);
            }
        }
        const int32 length = std::min(kBlockLengths[size_t(blockIndex) % std::size(kBlockLengths)], count - at);
        const double* in[2] {};
        const double* key[2] {};
        double* out[2] {};
        for (int32 ch = 0; ch < numChannels; ++ch) {
            for (int32 n = 0; n < length; ++n) {
                block.setInput(0, ch, n, inputs[size_t(ch)][size_t(at + n)]);
                if (numChannels == 2)
                    block.setInput(1, ch, n, keys[size_t(ch)][size_t(at + n)]);
            }
            in[ch] = &inputs[size_t(ch)][size_t(at)];
            key[ch] = &keys[size_t(ch)][size_t(at)];
            out[ch] = expected[size_t(ch)].data();
        }
        process(effect, block, length, &outputChanges);
        const double expectedReduction = model.process(in, key, out, length);
        effect->onTimerTick();

        for (int32 ch = 0; ch < numChannels; ++ch) {
            for (int32 n = 0; n < length; ++n) {
                const double e = expected[size_t(ch)][size_t(n)];
                const double difference = std::fabs(block.getOutput(0, ch, n) - e);
                differences.output = std::max(differences.output, difference / allowed(sampleSize, e));
                differences.largestOutput = std::max(differences.largestOutput, std::fabs(e));
            }
        }
        differences.gainReduction =
            std::max(differences.gainReduction, std::fabs(gainReductionPoint(outputChanges) - expectedReduction));
        differences.largestReduction = std::max(differences.largestReduction, expectedReduction);
        differences.vuLevel = std::max(differences.vuLevel, std::fabs(effect->getVuLevel() - model.vuLevel()));
        const double needle = effect->getParamNormalized('MtVU');
        differences.needle = std::max(differences.needle, std::fabs(needle - model.needleValue()));
        differences.needleLow = std::min(differences.needleLow, needle);
        differences.needleHigh = std::max(differences.needleHigh, needle);
        at += length;
    }
    return differences;
}

// Fails with the differences in view; the output difference is in units of the allowed one.
void expectAgreement(const Differences& d, const std::string& what)
{
    EXPECT_LE(d.output, 1.0) << what << " (largest output " << d.largestOutput << ")";
    EXPECT_LE(d.gainReduction, kTolerance64) << what;
    EXPECT_LE(d.vuLevel, kTolerance64) << what;
    EXPECT_LE(d.needle, kTolerance64) << what;
}

const double kSampleRates[] = {44100.0, 48000.0, 88200.0, 96000.0, 192000.0};

// Every parameter leaves its default in at least one row; together they reach both detector
// modes ("Auto" on either knob), all three meter modes, the side-chain monitor, the external key,
// "Power" off and the master bypass.
const ModelCase kSettings[] = {
    {"Default", {}, false, {}},
    {"Driven and shaped",
     {{'Dens', 0.8},
      {'Emph', 0.2},
      {'Inpt', 0.75},
      {'Torq', 0.7},
      {'Outp', 0.6},
      {'Attk', 0.3},
      {'Rels', 0.2},
      {'ScSh', 0.3},
      {'ScFq', 0.35},
      {'Link', 0.4},
      {'DrWt', 0.7},
      {'Metr', 0.0}},
     false,
     {}},
    {"High emphasis, high-pass shape, automatic release, unlinked",
     {{'Dens', 0.05},
      {'Emph', 0.9},
      {'Inpt', 0.9},
      {'Torq', 1.0},
      {'Outp', 0.3},
      {'Attk', 0.1},
      {'Rels', 1.0},
      {'ScSh', 0.85},
      {'ScFq', 0.8},
      {'Link', 0.0},
      {'Metr', 1.0}},
     false,
     {}},
    {"Automatic attack", {{'Attk', 1.0}, {'Rels', 0.7}, {'Inpt', 0.6}, {'Emph', 0.0}, {'Dens', 1.0}}, false, {}},
    {"Monitoring the side chain",
     {{'Lstn', 1.0}, {'ScSh', 0.1}, {'ScFq', 0.2}, {'Inpt', 0.5}, {'DrWt', 0.3}},
     false,
     {}},
    {"External key", {{'ExSc', 1.0}, {'Inpt', 0.7}, {'Torq', 0.5}, {'Metr', 1.0}}, true, {}},
    {"External key monitored", {{'ExSc', 1.0}, {'Lstn', 1.0}, {'ScSh', 0.7}}, true, {}},
    {"External key under the VST2 wrapper", {{'ExSc', 1.0}, {'Inpt', 0.7}}, true, {}, true},
    {"Power off", {{'Powr', 0.0}, {'Inpt', 0.8}}, false, {}},
    {"Master bypass", {{'MByp', 1.0}, {'Inpt', 0.8}}, false, {}},
};

// Changes between blocks while the signal runs: every glide, the detector and the meter mode.
const ModelCase kChanges[] = {
    {"Changes while processing",
     {{'Inpt', 0.3}},
     true,
     {{1, 'Inpt', 0.85},
      {2, 'Emph', 0.1},
      {3, 'ScSh', 0.2},
      {3, 'ScFq', 0.7},
      {4, 'Torq', 0.9},
      {5, 'Dens', 0.7},
      {6, 'Link', 0.2},
      {7, 'Attk', 1.0},
      {8, 'Rels', 0.1},
      {9, 'Outp', 0.8},
      {10, 'DrWt', 0.6},
      {11, 'Metr', 1.0},
      {12, 'ExSc', 1.0},
      {13, 'Lstn', 1.0},
      {14, 'Lstn', 0.0},
      {15, 'Metr', 0.0},
      {16, 'Powr', 0.0}}},
    {"Bypass glide and return", {{'Inpt', 0.8}}, false, {{2, 'MByp', 1.0}, {8, 'MByp', 0.0}, {12, 'Powr', 0.0}}},
};

TEST_F(VantorModelTest, DefaultAtEveryRateChannelCountAndSampleSize)
{
    for (double rate : kSampleRates)
        for (int32 channels : {1, 2})
            for (int32 size : {kSample64, kSample32})
                expectAgreement(compare(kSettings[0], rate, channels, size, 3000),
                                std::to_string(rate) + " Hz, " + std::to_string(channels) + " channels, " +
                                    (size == kSample32 ? "32" : "64") + "-bit");
}

TEST_F(VantorModelTest, SettingsThatMoveEveryParameter)
{
    for (const ModelCase& c : kSettings) {
        for (double rate : kSampleRates)
            expectAgreement(compare(c, rate, 2, kSample64, 2500), std::string(c.name) + " at " + std::to_string(rate));
        expectAgreement(compare(c, 44100.0, 1, kSample32, 2000), std::string(c.name) + " mono 32-bit");
    }
}

TEST_F(VantorModelTest, ParameterChangesDuringProcessing)
{
    for (const ModelCase& c : kChanges)
        for (double rate : {44100.0, 96000.0, 192000.0})
            for (int32 size : {kSample64, kSample32})
                expectAgreement(compare(c, rate, 2, size, 4000), std::string(c.name) + " at " + std::to_string(rate));
}

// Switching "Power" off glides the wet path out over almost two seconds; only below the double
// epsilon does the block take the pass-through path.
TEST_F(VantorModelTest, PowerOffGlidesIntoThePassThrough)
{
    const ModelCase glide {"Power off glide", {{'Inpt', 0.6}}, false, {{1, 'Powr', 0.0}}};
    expectAgreement(compare(glide, 44100.0, 2, kSample64, 82000), glide.name);
}

TEST_F(VantorModelTest, EveryFactoryPreset)
{
    const ModelCase asSaved {"preset", {}, false, {}};
    for (int32 i = 0; TarnLib::kFactoryPresets[i]; ++i) {
        const double rate = kSampleRates[size_t(i) % std::size(kSampleRates)];
        expectAgreement(compare(asSaved, rate, 2, kSample64, 1200, TarnLib::kFactoryPresets[i]),
                        std::string(TarnLib::kFactoryPresets[i]->name) + " at " + std::to_string(rate));
    }
}

// The needle follows its source with about a second's swing; half a second of loud signal takes
// it across the scale in each meter mode.
TEST_F(VantorModelTest, TheNeedleAcrossItsScale)
{
    const ModelCase modes[] = {
        {"Input", {{'Metr', 0.0}, {'Inpt', 0.6}}, false, {}},
        {"Reduction", {{'Inpt', 1.0}, {'Torq', 0.8}}, false, {}},
        {"Output", {{'Metr', 1.0}, {'Outp', 0.7}}, false, {}},
    };
    for (const ModelCase& c : modes) {
        const Differences d = compare(c, 44100.0, 2, kSample64, 22050);
        expectAgreement(d, c.name);
        EXPECT_GT(d.needleHigh - d.needleLow, 0.3) << c.name;
    }
}

// The comparisons above are only worth something when the signal makes the compressor work.
TEST_F(VantorModelTest, TheTestSignalCompressesAndTheMonitorIsHeard)
{
    const Differences driven = compare(kSettings[1], 44100.0, 2, kSample64, 2500);
    EXPECT_GT(driven.largestReduction, 0.3);
    const Differences plain = compare(kSettings[0], 44100.0, 2, kSample64, 2500);
    EXPECT_GT(plain.largestOutput, 0.5);
}

} // namespace
} // namespace TarnTest

/*
 * Implements the harness that the effect's tests share: it creates the effect, takes it through
 * initialisation and activation, feeds it blocks and collects its output points. A test calls
 * initialize(), then start(), then process() or run(); parameters may be set at any point after
 * initialize(). The listed preset values, a text conversion and a repeatable noise source complete
 * it.
 */
#include "tests/products/halvorsk/HalvorskFixture.h"

#include "public.sdk/source/common/memorystream.h"

#include <algorithm>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace HalvorskTest {

void HalvorskFixture::SetUp()
{
    // owned() takes over the reference that new created, so the pointer's release destroys the
    // effect. Initialisation is left to the caller, who may want a wrapper claimed first.
    effect = owned(new TarnLib::HalvorskEffect);
}

void HalvorskFixture::TearDown()
{
    // terminate() comes before the last reference goes, while the host context still exists.
    effect->terminate();
    effect = nullptr;
}

void HalvorskFixture::initialize(TarnTest::TestHostContext::Wrapper wrapper)
{
    // The context must carry its wrapper before the effect receives it in initialize().
    context.setWrapper(wrapper);
    ASSERT_EQ(effect->initialize(context.getUnknown()), kResultOk);
}

void HalvorskFixture::recreate(TarnTest::TestHostContext::Wrapper wrapper)
{
    // Parameters and processing state go with the old effect; sampleSize and outputChanges stay,
    // and start() has to be called again.
    effect->terminate();
    effect = owned(new TarnLib::HalvorskEffect);
    initialize(wrapper);
}

void HalvorskFixture::start(double sampleRate, int32 size, int32 maxSamples)
{
    // Remembered so that run() builds its blocks in the sample format the effect was set up for.
    sampleSize = size;
    ProcessSetup setup {kRealtime, size, maxSamples, sampleRate};
    ASSERT_EQ(effect->setupProcessing(setup), kResultOk);
    ASSERT_EQ(effect->setActive(true), kResultOk);
}

void HalvorskFixture::setNormalized(ParamID id, double value)
{
    // A failing ASSERT leaves just this helper, so the calling test is marked failed but
    // continues.
    ASSERT_EQ(effect->setParamNormalized(id, value), kResultOk);
}

void HalvorskFixture::setPlain(ParamID id, double plain)
{
    setNormalized(id, effect->plainParamToNormalized(id, plain));
}

std::string HalvorskFixture::text(ParamID id, double normalized)
{
    String128 string {};
    // EXPECT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(effect->getParamStringByValue(id, normalized, string), kResultOk);
    return ascii(string);
}

void HalvorskFixture::process(TarnTest::AudioBlock& block, int32 numSamples)
{
    // Points from earlier blocks are dropped, so grMeterPoint() reports on the latest block alone.
    outputChanges.clear();
    ProcessData data = block.processData(numSamples);
    data.outputParameterChanges = &outputChanges;
    ASSERT_EQ(effect->process(data), kResultOk);
}

std::vector<double> HalvorskFixture::run(const std::vector<double>& samples, int32 channels)
{
    constexpr int32 kBlock = 512;
    TarnTest::AudioBlock block(sampleSize, kBlock, {channels}, {channels});
    std::vector<double> out;
    for (size_t start = 0; start < samples.size(); start += kBlock) {
        // The last block may be short: 1000 samples run as 512 and 488. The effect's state carries
        // on between blocks.
        const auto count = static_cast<int32>(std::min<size_t>(kBlock, samples.size() - start));
        for (int32 ch = 0; ch < channels; ++ch)
            for (int32 i = 0; i < count; ++i)
                block.setInput(0, ch, i, samples[start + i]);
        process(block, count);
        const std::vector<double> part = block.getOutputChannel(0, 0, count);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

tresult HalvorskFixture::load(const TarnLib::OskelPatch& patch)
{
    IPtr<MemoryStream> stream = owned(new MemoryStream);
    stream->write(const_cast<uint8*>(patch.state()), static_cast<int32>(patch.size()), nullptr);
    // Writing leaves the stream at its end; without the seek setState() would find nothing to
    // read.
    stream->seek(0, IBStream::kIBSeekSet, nullptr);
    return effect->setState(stream);
}

bool HalvorskFixture::grMeterPoint(double& value) const
{
    return outputChanges.lastValue(TarnLib::kGrMeterId, value);
}

// Column i describes values[i] of each listed preset, so the order here and in kListedPresets must
// match.
const ListedColumn kListedColumns[11] = {
    {TarnLib::kDriveId, 0.0, 40.0},     {TarnLib::kLowShelfId, -10.0, 10.0},  {TarnLib::kHighShelfId, -10.0, 10.0},
    {TarnLib::kCompStatusId, 0.0, 2.0}, {TarnLib::kAcThresholdId, 0.0, 10.0}, {TarnLib::kDcThresholdId, 0.0, 10.0},
    {TarnLib::kTimingId, 0.0, 2.0},     {TarnLib::kMakeupId, 0.0, 24.0},      {TarnLib::kTravelId, 0.0, 100.0},
    {TarnLib::kLevelId, -24.0, 24.0},   {TarnLib::kMixId, 0.0, 100.0}};

// Drive dB, Low Shelf, High Shelf, Comp. Status ("Comp. Off" 0 .. "SC Filter" 2), AC Threshold,
// DC Threshold, Timing ("Slow" 0 .. "Fast" 2), Makeup dB, Travel, Level dB, Mix.
const ListedPreset kListedPresets[7] = {
    {"Default", {0.0, 0.0, 0.0, 1, 0.0, 5.0, 1, 0.0, 50.0, 0.0, 100.0}},
    {"2Buss - Boosted", {28.1, 3.0, 1.0, 1, 4.0, 8.0, 2, 3.5, 50.0, 0.0, 40.0}},
    {"2Buss - THD Rich", {26.2, -2.0, 2.1, 0, 10.0, 3.9, 2, 1.0, 50.0, 4.5, 39.7}},
    {"Bass - Slap", {0.0, 0.0, 4.1, 1, 8.1, 8.0, 2, 3.7, 0.0, 5.3, 70.0}},
    {"Drums - Angry", {27.4, 6.2, 10.0, 0, 4.5, 8.2, 2, 3.0, 87.5, 7.5, 40.0}},
    {"Styles - Broken Radio", {24.3, -10.0, 6.4, 1, 10.0, 4.9, 2, 4.2, 90.2, 3.0, 100.0}},
    {"Vocals - Freshener", {32.6, -3.9, 6.0, 1, 9.1, 8.5, 2, 9.1, 0.0, 0.0, 40.0}},
};

std::string ascii(const TChar* text)
{
    std::string result;
    // Narrows each unit to 8 bits, which keeps ASCII intact but would garble other characters.
    for (int i = 0; text[i] != 0; ++i)
        result += static_cast<char>(text[i]);
    return result;
}

std::vector<double> noise(size_t count, double amplitude, uint32 seed)
{
    std::vector<double> samples(count);
    uint32 state = seed;
    for (double& sample : samples) {
        // The generator wraps modulo 2^32. Dropping the low 8 bits leaves 24, scaled to -1 up to
        // just below 1. Seed 1 first gives 1015568748, then 3967065 after the shift, about -0.5271
        // before the amplitude; the float cast rounds to single precision.
        state = state * 1664525u + 1013904223u;
        sample = static_cast<float>(amplitude * ((state >> 8) / 8388608.0 - 1.0));
    }
    return samples;
}

} // namespace HalvorskTest

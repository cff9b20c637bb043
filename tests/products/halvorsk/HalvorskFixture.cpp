#include "tests/products/halvorsk/HalvorskFixture.h"

#include <algorithm>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace HalvorskTest {

void HalvorskFixture::SetUp()
{
    effect = owned(new TarnLib::HalvorskEffect);
}

void HalvorskFixture::TearDown()
{
    effect->terminate();
    effect = nullptr;
}

void HalvorskFixture::initialize(TarnTest::TestHostContext::Wrapper wrapper)
{
    context.setWrapper(wrapper);
    ASSERT_EQ(effect->initialize(context.getUnknown()), kResultOk);
}

void HalvorskFixture::recreate(TarnTest::TestHostContext::Wrapper wrapper)
{
    effect->terminate();
    effect = owned(new TarnLib::HalvorskEffect);
    initialize(wrapper);
}

void HalvorskFixture::start(double sampleRate, int32 size, int32 maxSamples)
{
    sampleSize = size;
    ProcessSetup setup {kRealtime, size, maxSamples, sampleRate};
    ASSERT_EQ(effect->setupProcessing(setup), kResultOk);
    ASSERT_EQ(effect->setActive(true), kResultOk);
}

void HalvorskFixture::setNormalized(ParamID id, double value)
{
    ASSERT_EQ(effect->setParamNormalized(id, value), kResultOk);
}

void HalvorskFixture::setPlain(ParamID id, double plain)
{
    setNormalized(id, effect->plainParamToNormalized(id, plain));
}

std::string HalvorskFixture::text(ParamID id, double normalized)
{
    String128 string {};
    EXPECT_EQ(effect->getParamStringByValue(id, normalized, string), kResultOk);
    return ascii(string);
}

void HalvorskFixture::process(TarnTest::AudioBlock& block, int32 numSamples)
{
    outputChanges.clear();
    ProcessData data;
    data.processMode = kRealtime;
    data.symbolicSampleSize = sampleSize;
    data.numSamples = numSamples;
    data.numInputs = block.countInputs();
    data.numOutputs = block.countOutputs();
    data.inputs = block.getInputs();
    data.outputs = block.getOutputs();
    data.outputParameterChanges = &outputChanges;
    ASSERT_EQ(effect->process(data), kResultOk);
}

std::vector<double> HalvorskFixture::run(const std::vector<double>& samples, int32 channels)
{
    constexpr int32 kBlock = 512;
    TarnTest::AudioBlock block(sampleSize, kBlock, {channels}, {channels});
    std::vector<double> out;
    for (size_t start = 0; start < samples.size(); start += kBlock)
    {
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

bool HalvorskFixture::grMeterPoint(double& value) const
{
    return outputChanges.lastValue(TarnLib::kGrMeterId, value);
}

std::string ascii(const TChar* text)
{
    std::string result;
    for (int i = 0; text[i] != 0; ++i)
        result += static_cast<char>(text[i]);
    return result;
}

std::vector<double> noise(size_t count, double amplitude, uint32 seed)
{
    std::vector<double> samples(count);
    uint32 state = seed;
    for (double& sample : samples)
    {
        state = state * 1664525u + 1013904223u;
        sample = static_cast<float>(amplitude * ((state >> 8) / 8388608.0 - 1.0));
    }
    return samples;
}

} // namespace HalvorskTest

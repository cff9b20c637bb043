/*
 * Puts an effect through the steps a plug-in host takes. makeEffect hands out an effect that stays
 * owned by `effects` until TearDown, start configures it before activating it, and run then copies
 * samples into an AudioBlock, processes it and copies the result back. load replaces the state
 * from a memory stream, and testSignal supplies repeatable input.
 */
#include "tests/products/rhovel/RhovelFixture.h"

#include "tests/host/AudioBlock.h"

#include "core/dsp/DspMath.h"
#include "core/family/OskelPatch.h"

#include "public.sdk/source/common/memorystream.h"

#include <cmath>

using namespace Steinberg;
using namespace Steinberg::Vst;
using TarnLib::RhovelEffect;

namespace TarnTest {

void RhovelFixture::TearDown()
{
    effects.releaseAll();
}

RhovelEffect* RhovelFixture::makeEffect()
{
    return effects.add(new RhovelEffect(TarnLib::kFactoryPresets));
}

void RhovelFixture::start(RhovelEffect* effect, double sampleRate, int32 sampleSize)
{
    ProcessSetup setup {kRealtime, sampleSize, 4096, sampleRate};
    // A failed assertion returns from start only, so the calling test carries on with an effect
    // that may be inactive.
    ASSERT_EQ(effect->setupProcessing(setup), kResultOk);
    ASSERT_EQ(effect->setActive(true), kResultOk);
}

Channels RhovelFixture::run(RhovelEffect* effect, const Channels& input, int32 sampleSize, ProcessContext* context)
{
    const auto channels = static_cast<int32>(input.size());
    // The first channel sets the length of the whole block, so `input` needs at least one channel,
    // and at most 4096 samples to stay within the maximum that start announces.
    const auto numSamples = static_cast<int32>(input.front().size());
    AudioBlock block(sampleSize, numSamples, {channels}, {channels});
    for (int32 c = 0; c < channels; ++c)
        block.setInputChannel(0, c, input[size_t(c)]);
    ProcessData data = block.processData(numSamples);
    data.processContext = context;
    EXPECT_EQ(effect->process(data), kResultOk);
    Channels output;
    for (int32 c = 0; c < channels; ++c)
        output.push_back(block.getOutputChannel(0, c, numSamples));
    return output;
}

tresult RhovelFixture::load(RhovelEffect* effect, const TarnLib::OskelPatch& patch)
{
    MemoryStream stream;
    stream.write(const_cast<uint8*>(patch.state()), static_cast<int32>(patch.size()), nullptr);
    // Writing leaves the stream position at the end; without the rewind setState would start
    // reading after the last byte.
    stream.seek(0, IBStream::kIBSeekSet, nullptr);
    return effect->setState(&stream);
}

Channels RhovelFixture::testSignal(int32 channels, int32 numSamples, double sampleRate)
{
    Channels signal(static_cast<size_t>(channels));
    for (int32 c = 0; c < channels; ++c) {
        for (int32 n = 0; n < numSamples; ++n) {
            const double t = n / sampleRate;
            const double value = 0.4 * std::sin(TarnLib::kTwoPi * (110.0 + 30.0 * c) * t) +
                                 0.2 * std::sin(TarnLib::kTwoPi * 2350.0 * t) * (1.0 + 0.5 * std::sin(3.0 * t));
            // Values that single precision holds exactly, so both sample sizes see one input.
            signal[size_t(c)].push_back(static_cast<float>(value));
        }
    }
    return signal;
}

} // namespace TarnTest

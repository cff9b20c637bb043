/*
 * Renders a whole audio file through an effect in blocks of at most kBlockSize frames. render
 * first lets checkMaterial compare the files with the effect's buses, then activates the
 * sidechain, starts the harness and only then reads the latency. In the loop feedBus fills the
 * input buses, the harness processes the block, and the output is copied back shifted by the
 * latency.
 */
#include "tools/render/EffectRenderer.h"

#include "tests/host/AudioBlock.h"
#include "tests/host/ProcessHarness.h"
#include "tests/host/TestEffect.h"
#include "tools/render/AudioFile.h"

#include <algorithm>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace TarnTest {

namespace {
// Copies `count` frames of `source` from `start` into input bus `bus` of `block`; beyond the
// source's end the bus gets silence, and channels the source lacks repeat its last channel.
void feedBus(AudioBlock& block, int32 bus, const AudioFile& source, size_t start, int32 count)
{
    // The bus decides how many channels are filled: for a mono source on a stereo bus, min(1, 0)
    // takes channel 0 again. The source needs at least one channel, which checkMaterial ensures
    // for both files.
    for (int32 c = 0; c < block.input(bus).numChannels; ++c) {
        const std::vector<double>& samples = source.channel(std::min(c, source.countChannels() - 1));
        for (int32 i = 0; i < count; ++i) {
            const size_t frame = start + size_t(i);
            block.setInput(bus, c, i, frame < samples.size() ? samples[frame] : 0.0);
        }
    }
}
} // namespace

int32 EffectRenderer::busChannels(int32 direction, int32 index) const
{
    BusInfo info {};
    // A bus that does not exist counts as having no channels, which is how checkMaterial notices a
    // missing sidechain.
    if (effect.getComponent()->getBusInfo(kAudio, direction, index, info) != kResultOk)
        return 0;
    return info.channelCount;
}

// The result is read from error itself, so error must be empty on entry; on the tool's path
// RenderCommandLine::parse clears it.
bool EffectRenderer::checkMaterial(const AudioFile& input, const AudioFile* sidechain, std::string& error) const
{
    // The smaller of the two buses is the limit, because the output gets as many channels as the
    // input.
    const int32 mainChannels = std::min(busChannels(kInput, 0), busChannels(kOutput, 0));
    if (input.countChannels() < 1 || input.countChannels() > mainChannels)
        error = "the effect cannot process " + std::to_string(input.countChannels()) + " channels";
    else if (sidechain && busChannels(kInput, 1) < 1)
        error = "the effect has no sidechain input";
    else if (sidechain && (sidechain->countChannels() < 1 || sidechain->getSampleRate() != input.getSampleRate()))
        error = "the sidechain must have the input's sample rate";
    return error.empty();
}

bool EffectRenderer::render(const AudioFile& input, const AudioFile* sidechain, AudioFile& output, std::string& error)
{
    if (!checkMaterial(input, sidechain, error))
        return false;
    // VST 3 expects buses to be switched while the component is inactive, hence before the harness
    // starts.
    if (sidechain && effect.getComponent()->activateBus(kAudio, kInput, 1, true) != kResultOk) {
        error = "the effect does not activate its sidechain input";
        return false;
    }
    const int32 sampleSize = doublePrecision ? kSample64 : kSample32;
    ProcessHarness harness(effect);
    if (harness.start(input.getSampleRate(), kBlockSize, sampleSize, kOffline) != kResultOk) {
        error = "the effect rejects processing at " + std::to_string(int(input.getSampleRate())) + " Hz";
        return false;
    }
    std::vector<int32> inputChannels {busChannels(kInput, 0)};
    if (sidechain)
        inputChannels.push_back(busChannels(kInput, 1));
    AudioBlock block(sampleSize, kBlockSize, inputChannels, {busChannels(kOutput, 0)});
    const size_t latency = effect.getProcessor()->getLatencySamples();
    const size_t frames = input.countFrames();
    output = AudioFile(input.getSampleRate(), input.countChannels(), frames);
    // With 1000 frames and a latency of 64 the loop covers 1064 frames in blocks of 512, 512 and
    // 40.
    for (size_t start = 0; start < frames + latency; start += kBlockSize) {
        const int32 count = int32(std::min<size_t>(kBlockSize, frames + latency - start));
        feedBus(block, 0, input, start, count);
        if (sidechain)
            feedBus(block, 1, *sidechain, start, count);
        harness.process(block, count);
        for (int32 c = 0; c < output.countChannels(); ++c) {
            for (int32 i = 0; i < count; ++i) {
                const size_t frame = start + size_t(i);
                // The first test keeps the unsigned subtraction from wrapping around. With a
                // latency of 64, frames 0 to 63 are dropped and frame 64 becomes output frame 0.
                if (frame >= latency && frame - latency < frames)
                    output.channel(c)[frame - latency] = block.getOutput(0, c, i);
            }
        }
    }
    harness.setActive(false);
    return true;
}

} // namespace TarnTest

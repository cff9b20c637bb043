// libFuzzer target: the product's processing frame. The input is decoded into a sequence of host
// calls: setState with a saved state of any bytes, setupProcessing (8 kHz to 384 kHz, blocks of 1 to 8192 samples,
// either sample size, any process mode), setBusArrangements, setActive and setProcessing, parameter changes through
// setParamNormalized and through the block's parameter queues (bypass and Power among them), and
// blocks of any length up to the maximum with any bus and channel counts and silence flags. After
// every block the output of finite input must be finite, nothing behind the block's length may
// have been read or written (the address sanitizer watches it) and the input buffers must be
// untouched. Every input
// ends with a block of the set-up's maximum length, and the effect, kept for the next input, must
// then restore to its initial state.
#include "tests/fuzz/FuzzEffect.h"
#include "tests/host/AudioBlock.h"
#include "tests/host/ProcessHarness.h"

#include "pluginterfaces/vst/ivstaudioprocessor.h"
#include "pluginterfaces/vst/vstspeaker.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace TarnTest;

namespace {

constexpr size_t kMaxCalls = 64;
// Blocks are taken until this many samples have gone through, so that an input takes a few
// milliseconds; a single block may still be of any length up to the maximum, long enough for the
// glides of a set-up to reach their targets.
constexpr int64_t kMaxSamples = 1 << 11;
constexpr int32 kMaxBlockOctave = 13;
constexpr int32 kMaxBlock = 1 << kMaxBlockOctave;
constexpr int32 kMaxChannels = 8;
constexpr int32 kMaxBuses = 3;

constexpr size_t kMaxState = 4096;

enum Call
{
    kState,
    kSetup,
    kArrangements,
    kActive,
    kProcessing,
    kParameter,
    kQueuePoint,
    kBlock,
    kCallCount
};

// The first sample of a channel of a bus in the block's sample size, as bytes, and the bytes of
// `length` samples: the fuzzer reads and writes its buffers directly, the sample loops being the
// larger part of its own time.
char* channelBytes(const AudioBlock& block, const AudioBusBuffers& bus, int32 channel)
{
    return block.getSampleSize() == kSample32 ? reinterpret_cast<char*>(bus.channelBuffers32[channel])
                                              : reinterpret_cast<char*>(bus.channelBuffers64[channel]);
}

size_t sampleBytes(const AudioBlock& block, int32 length)
{
    return size_t(length) * (block.getSampleSize() == kSample32 ? sizeof(float) : sizeof(double));
}

// For as long as it lives, every sample of a block's buffers behind its length is out of bounds
// for the address sanitizer, which then reports any read or write there however far behind the
// length it lies (a write into the heap's own gaps would be missed).
class FencedTail
{
public:
    FencedTail(AudioBlock& block, int32 length) : block(block), length(length) { fence(true); }
    ~FencedTail() { fence(false); }
    FencedTail(const FencedTail&) = delete;
    FencedTail& operator=(const FencedTail&) = delete;

private:
    void fence(bool closed)
    {
        for (int32 bus = 0; bus < block.countInputs(); ++bus)
            fenceBus(block.input(bus), closed);
        for (int32 bus = 0; bus < block.countOutputs(); ++bus)
            fenceBus(block.output(bus), closed);
    }

    void fenceBus(const AudioBusBuffers& bus, bool closed)
    {
        const size_t tail = sampleBytes(block, block.getMaxSamples() - length);
        for (int32 channel = 0; channel < bus.numChannels; ++channel) {
            char* start = channelBytes(block, bus, channel) + sampleBytes(block, length);
            if (closed)
                __asan_poison_memory_region(start, tail);
            else
                __asan_unpoison_memory_region(start, tail);
        }
    }

    AudioBlock& block;
    const int32 length;
};

class ProcessingHost
{
public:
    ProcessingHost(FuzzEffect& effect, FuzzedDataProvider& input) : input(input), effect(effect), harness(effect.get())
    {}

    void run()
    {
        for (size_t call = 0; call < kMaxCalls && input.remaining_bytes() > 0 && processed < kMaxSamples; ++call)
            hostCall();
        if (setUp)
            setActive(true);
        else
            start(48000.0, 512, kSample32, kRealtime);
        processBlock(maxBlock, {2}, {2}, false);
        setActive(false);
        effect.restore();
    }

private:
    void hostCall()
    {
        switch (input.ConsumeIntegralInRange<int>(0, kCallCount - 1)) {
        case kState: {
            const std::vector<uint8_t> state =
                input.ConsumeBytes<uint8_t>(input.ConsumeIntegralInRange<size_t>(0, kMaxState));
            effect.setState(state.data(), state.size());
            break;
        }
        case kSetup: setup(); break;
        case kArrangements:
            setActive(false);
            setArrangements();
            break;
        case kActive: setActive(setUp && input.ConsumeBool()); break;
        case kProcessing: effect.get().getProcessor()->setProcessing(input.ConsumeBool()); break;
        case kParameter: effect.get().getController()->setParamNormalized(anyParameter(), anyValue()); break;
        case kQueuePoint: harness.getInputChanges().addPoint(anyParameter(), anyOffset(), anyValue()); break;
        case kBlock: processAnyBlock(); break;
        }
    }

    void setup()
    {
        static const int32 modes[] = {kRealtime, kPrefetch, kOffline};
        const double rate = input.ConsumeFloatingPointInRange<double>(8000.0, 384000.0);
        const int32 maxSamples = anyMaxBlock();
        const int32 size = input.ConsumeBool() ? kSample64 : kSample32;
        start(rate, maxSamples, size, modes[input.ConsumeIntegralInRange<size_t>(0, 2)]);
    }

    // A maximum block length of 1 to kMaxBlock samples, each octave as likely as the next, as
    // hosts' block sizes spread: a set-up's maximum is the length of every input's last block.
    int32 anyMaxBlock()
    {
        const int32 lowest = 1 << input.ConsumeIntegralInRange<int32>(0, kMaxBlockOctave);
        return input.ConsumeIntegralInRange<int32>(lowest, std::min(2 * lowest - 1, kMaxBlock));
    }

    // A host sets up processing while inactive and activates only after a set-up that succeeded.
    void start(double rate, int32 maxSamples, int32 size, int32 mode)
    {
        setActive(false);
        maxBlock = maxSamples;
        sampleSize = size;
        setUp = harness.setup(rate, maxBlock, sampleSize, mode) == kResultOk;
        setActive(setUp);
    }

    void setArrangements()
    {
        std::vector<SpeakerArrangement> inputs = anyArrangements();
        std::vector<SpeakerArrangement> outputs = anyArrangements();
        effect.get().getProcessor()->setBusArrangements(inputs.data(), int32(inputs.size()), outputs.data(),
                                                        int32(outputs.size()));
    }

    std::vector<SpeakerArrangement> anyArrangements()
    {
        static const SpeakerArrangement usual[] = {SpeakerArr::kEmpty, SpeakerArr::kMono, SpeakerArr::kStereo,
                                                   SpeakerArr::k51};
        std::vector<SpeakerArrangement> arrangements(input.ConsumeIntegralInRange<size_t>(0, kMaxBuses));
        for (auto& arrangement : arrangements)
            arrangement = input.ConsumeBool() ? usual[input.ConsumeIntegralInRange<size_t>(0, 3)]
                                              : input.ConsumeIntegral<SpeakerArrangement>();
        return arrangements;
    }

    void setActive(bool state)
    {
        if (state != active)
            harness.setActive(state);
        active = state;
    }

    ParamID anyParameter()
    {
        const auto& ids = effect.parameterIds();
        if (ids.empty() || input.ConsumeIntegralInRange<int>(0, 15) == 0)
            return input.ConsumeIntegral<ParamID>();
        return ids[input.ConsumeIntegralInRange<size_t>(0, ids.size() - 1)];
    }

    // Mostly values a host sends; now and then one outside 0..1 or not a number at all.
    ParamValue anyValue()
    {
        static const ParamValue odd[] = {-1.0,
                                         2.0,
                                         1e300,
                                         -0.0,
                                         std::numeric_limits<double>::denorm_min(),
                                         std::numeric_limits<double>::infinity(),
                                         std::numeric_limits<double>::quiet_NaN()};
        if (input.ConsumeIntegralInRange<int>(0, 15) == 0)
            return odd[input.ConsumeIntegralInRange<size_t>(0, 6)];
        return input.ConsumeProbability<double>();
    }

    int32 anyOffset()
    {
        if (input.ConsumeIntegralInRange<int>(0, 15) == 0)
            return input.ConsumeIntegral<int32>();
        return input.ConsumeIntegralInRange<int32>(0, maxBlock - 1);
    }

    void processAnyBlock()
    {
        const int32 length = input.ConsumeIntegralInRange<int32>(0, maxBlock);
        std::vector<int32> inputChannels(input.ConsumeIntegralInRange<size_t>(0, kMaxBuses));
        std::vector<int32> outputChannels(input.ConsumeIntegralInRange<size_t>(0, kMaxBuses));
        for (auto& channels : inputChannels)
            channels = input.ConsumeIntegralInRange<int32>(0, kMaxChannels);
        for (auto& channels : outputChannels)
            channels = input.ConsumeIntegralInRange<int32>(0, kMaxChannels);
        processBlock(length, inputChannels, outputChannels, input.ConsumeBool());
    }

    void processBlock(int32 length, const std::vector<int32>& inputChannels, const std::vector<int32>& outputChannels,
                      bool inPlace)
    {
        AudioBlock block(sampleSize, maxBlock, inputChannels, outputChannels, inPlace);
        fillInputs(block, length);
        const std::vector<char> inputsBefore = inPlace ? std::vector<char>() : inputSamples(block, length);
        if (!setUp || !active)
            return;
        {
            const FencedTail tail(block, length);
            harness.process(block, length);
        }
        processed += length;
        require(outputIsFinite(block, length), "the output of finite input is finite");
        if (!inPlace)
            require(inputSamples(block, length) == inputsBefore, "the input buffers are untouched");
    }

    // Each input channel is a cosine of any level up to +12 dB and any pitch, or silent with its
    // silence flag set or left clear.
    void fillInputs(AudioBlock& block, int32 length)
    {
        for (int32 bus = 0; bus < block.countInputs(); ++bus) {
            uint64 silence = 0;
            for (int32 channel = 0; channel < block.input(bus).numChannels; ++channel) {
                const double level = input.ConsumeFloatingPointInRange<double>(-4.0, 4.0);
                const double step = input.ConsumeFloatingPointInRange<double>(0.0, 3.2);
                const bool silent = input.ConsumeIntegralInRange<int>(0, 3) == 0;
                if (silent && input.ConsumeBool())
                    silence |= uint64(1) << channel;
                if (block.getSampleSize() == kSample32)
                    fillChannel(block.input(bus).channelBuffers32[channel], length, silent, level, step);
                else
                    fillChannel(block.input(bus).channelBuffers64[channel], length, silent, level, step);
            }
            block.setInputSilence(bus, silence);
        }
    }

    template <typename Sample>
    static void fillChannel(Sample* samples, int32 length, bool silent, double level, double step)
    {
        for (int32 index = 0; index < length; ++index)
            samples[index] = silent ? Sample(0) : static_cast<Sample>(level * std::cos(step * index));
    }

    // The bytes of the first `length` samples of every input channel.
    static std::vector<char> inputSamples(AudioBlock& block, int32 length)
    {
        std::vector<char> bytes;
        for (int32 bus = 0; bus < block.countInputs(); ++bus)
            for (int32 channel = 0; channel < block.input(bus).numChannels; ++channel) {
                const char* start = channelBytes(block, block.input(bus), channel);
                bytes.insert(bytes.end(), start, start + sampleBytes(block, length));
            }
        return bytes;
    }

    FuzzedDataProvider& input;
    FuzzEffect& effect;
    ProcessHarness harness;
    int32 maxBlock {1024};
    int32 sampleSize {kSample32};
    bool setUp {false};
    bool active {false};
    int64_t processed {0};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One effect for every input: creating and initialising one per input would cost more than
    // most inputs' processing. run() restores it at the end.
    static FuzzEffect effect;
    FuzzedDataProvider input(data, size);
    ProcessingHost(effect, input).run();
    return 0;
}

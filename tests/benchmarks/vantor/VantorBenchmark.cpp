// Processes stereo blocks of 512 samples through OSKEL VANTOR and reports the real-time factor
// (seconds of audio per second of CPU) and the number of allocations per processed block.
#include "core/entry/ProductConstants.h"
#include "core/family/OskelPatch.h"
#include "products/vantor/VantorEffect.h"

#include "public.sdk/source/common/memorystream.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

std::atomic<long> allocations {0};

constexpr int32 kBlock = 512;
constexpr int32 kChannels = 2;

const TarnLib::OskelPatch* presetNamed(const char* name)
{
    for (int32 i = 0; TarnLib::kFactoryPresets[i]; ++i)
        if (std::strcmp(TarnLib::kFactoryPresets[i]->name, name) == 0)
            return TarnLib::kFactoryPresets[i];
    return nullptr;
}

void loadPreset(TarnLib::VantorEffect& effect, const char* name)
{
    const TarnLib::OskelPatch* patch = presetNamed(name);
    auto stream = owned(new MemoryStream);
    stream->write(const_cast<uint8*>(patch->state()), int32(patch->size()), nullptr);
    stream->seek(0, IBStream::kIBSeekSet, nullptr);
    effect.setState(stream);
}

// Stereo input and output buffers of one sample size, filled with a drum-like decaying tone.
template <typename Sample>
struct Buffers
{
    Buffers(double sampleRate)
    {
        for (int32 c = 0; c < kChannels; ++c) {
            input[c].resize(kBlock);
            output[c].resize(kBlock);
            for (int32 n = 0; n < kBlock; ++n)
                input[c][size_t(n)] =
                    Sample(0.8 * std::exp(-n / 200.0) * std::sin(6.283185307179586 * 90.0 * n / sampleRate));
            inputPointers[c] = input[c].data();
            outputPointers[c] = output[c].data();
        }
        inBus.numChannels = kChannels;
        outBus.numChannels = kChannels;
        if constexpr (sizeof(Sample) == 4) {
            inBus.channelBuffers32 = inputPointers;
            outBus.channelBuffers32 = outputPointers;
        } else {
            inBus.channelBuffers64 = inputPointers;
            outBus.channelBuffers64 = outputPointers;
        }
        data.processMode = kRealtime;
        data.symbolicSampleSize = sizeof(Sample) == 4 ? kSample32 : kSample64;
        data.numSamples = kBlock;
        data.numInputs = 1;
        data.numOutputs = 1;
        data.inputs = &inBus;
        data.outputs = &outBus;
    }

    std::vector<Sample> input[kChannels];
    std::vector<Sample> output[kChannels];
    Sample* inputPointers[kChannels];
    Sample* outputPointers[kChannels];
    AudioBusBuffers inBus {};
    AudioBusBuffers outBus {};
    ProcessData data;
};

template <typename Sample>
void processBlocks(benchmark::State& state, double sampleRate, const char* preset)
{
    auto* effect = new TarnLib::VantorEffect(TarnLib::kFactoryPresets);
    effect->initialize(nullptr);
    loadPreset(*effect, preset);
    ProcessSetup setup {kRealtime, sizeof(Sample) == 4 ? kSample32 : kSample64, kBlock, sampleRate};
    effect->setupProcessing(setup);
    effect->setActive(true);
    Buffers<Sample> buffers(sampleRate);
    for (auto _ : state) {
        effect->process(buffers.data);
        benchmark::DoNotOptimize(buffers.output[0].data());
    }
    state.counters["realtime"] =
        benchmark::Counter(double(state.iterations()) * kBlock / sampleRate, benchmark::Counter::kIsRate);
    // Allocations counted over blocks processed outside the timing loop, so that only the
    // effect's own calls are seen.
    constexpr int32 kCountedBlocks = 100;
    const long allocationsBefore = allocations.load();
    for (int32 block = 0; block < kCountedBlocks; ++block)
        effect->process(buffers.data);
    state.counters["allocs/block"] = double(allocations.load() - allocationsBefore) / kCountedBlocks;
    effect->setActive(false);
    effect->terminate();
    effect->release();
}

void registerAll()
{
    for (double sampleRate : {48000.0, 96000.0}) {
        for (const char* preset : {"Default", "Styles - Smasher"}) {
            const std::string suffix = std::string("/") + std::to_string(int(sampleRate)) + "/" + preset;
            benchmark::RegisterBenchmark(("Vantor64" + suffix).c_str(), processBlocks<double>, sampleRate, preset);
            benchmark::RegisterBenchmark(("Vantor32" + suffix).c_str(), processBlocks<float>, sampleRate, preset);
        }
    }
}

} // namespace

void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

int main(int argc, char** argv)
{
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Processes stereo blocks of 512 samples through OSKEL RHOVEL with a factory preset and reports
// the real-time factor (seconds of audio per second of CPU) and the allocations per block.
// "Tape - Rhovel Madness" runs every stage: full wow and flutter, drive, age and both cuts.
#include "core/entry/ProductConstants.h"
#include "core/family/OskelPatch.h"
#include "products/rhovel/RhovelEffect.h"
#include "tests/host/AudioBlock.h"

#include "public.sdk/source/common/memorystream.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

std::atomic<long> allocations {0};

constexpr int32 kBlock = 512;
constexpr int32 kChannels = 2;

void loadPreset(TarnLib::RhovelEffect& effect, const char* name)
{
    for (const TarnLib::OskelPatch* const* patch = TarnLib::kFactoryPresets; *patch; ++patch) {
        if (std::strcmp((*patch)->name, name) != 0)
            continue;
        auto stream = owned(new MemoryStream);
        stream->write(const_cast<uint8*>((*patch)->state()), int32((*patch)->size()), nullptr);
        stream->seek(0, IBStream::kIBSeekSet, nullptr);
        effect.setState(stream);
    }
}

void processBlocks(benchmark::State& state, int32 sampleSize, double sampleRate, const char* preset)
{
    auto* effect = new TarnLib::RhovelEffect(TarnLib::kFactoryPresets);
    effect->initialize(nullptr);
    loadPreset(*effect, preset);
    ProcessSetup setup {kRealtime, sampleSize, kBlock, sampleRate};
    effect->setupProcessing(setup);
    effect->setActive(true);

    TarnTest::AudioBlock block(sampleSize, kBlock, {kChannels}, {kChannels});
    for (int32 c = 0; c < kChannels; ++c) {
        for (int32 n = 0; n < kBlock; ++n)
            block.setInput(0, c, n, 0.5 * std::sin(6.283185307179586 * (220.0 + 20.0 * c) * n / sampleRate));
    }
    ProcessData data;
    data.processMode = kRealtime;
    data.symbolicSampleSize = sampleSize;
    data.numSamples = kBlock;
    data.numInputs = 1;
    data.numOutputs = 1;
    data.inputs = block.getInputs();
    data.outputs = block.getOutputs();

    for (auto _ : state) {
        effect->process(data);
        benchmark::ClobberMemory();
    }
    state.counters["realtime"] =
        benchmark::Counter(double(state.iterations()) * kBlock / sampleRate, benchmark::Counter::kIsRate);
    // Counted outside the timing loop, so that only the effect's own calls are seen.
    constexpr int32 kCountedBlocks = 100;
    const long allocationsBefore = allocations.load();
    for (int32 n = 0; n < kCountedBlocks; ++n)
        effect->process(data);
    state.counters["allocs/block"] = double(allocations.load() - allocationsBefore) / kCountedBlocks;

    effect->setActive(false);
    effect->terminate();
    effect->release();
}

void registerAll()
{
    for (double sampleRate : {48000.0, 96000.0}) {
        for (const char* preset : {"Default", "Tape - Rhovel Madness"}) {
            const std::string suffix = "/" + std::to_string(int(sampleRate)) + "/" + preset;
            benchmark::RegisterBenchmark(("Rhovel64" + suffix).c_str(), processBlocks, kSample64, sampleRate, preset);
            benchmark::RegisterBenchmark(("Rhovel32" + suffix).c_str(), processBlocks, kSample32, sampleRate, preset);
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

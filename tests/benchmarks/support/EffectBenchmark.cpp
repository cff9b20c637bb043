#include "tests/benchmarks/support/EffectBenchmark.h"

#include "tests/benchmarks/support/AllocationCounter.h"
#include "tests/host/AudioBlock.h"
#include "tests/host/TestHostContext.h"

#include "core/entry/ProductContract.h"
#include "core/family/OskelPatch.h"

#include "public.sdk/source/common/memorystream.h"

#include <cmath>
#include <cstring>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace TarnTest {

namespace {

constexpr int32 kBlock = 512;
constexpr int32 kChannels = 2;
constexpr int32 kCountedBlocks = 100;

// A low tone with a bright partial, loud enough to drive every product's stages.
void fillInput(AudioBlock& block, double sampleRate)
{
    constexpr double kTwoPi = 6.283185307179586;
    for (int32 c = 0; c < kChannels; ++c)
        for (int32 n = 0; n < kBlock; ++n)
            block.setInput(0, c, n,
                           0.5 * std::sin(kTwoPi * (220.0 + 20.0 * c) * n / sampleRate) +
                               0.2 * std::sin(kTwoPi * 3100.0 * n / sampleRate));
}

} // namespace

int EffectBenchmark::run(int argc, char** argv, const char* product, Factory create,
                         const std::vector<BenchmarkSetting>& settings)
{
    for (double sampleRate : {48000.0, 96000.0}) {
        for (const BenchmarkSetting& setting : settings) {
            const std::string suffix = "/" + std::to_string(int(sampleRate)) + "/" + setting.name;
            for (auto [sampleSize, bits] : {std::pair<int32, const char*>{kSample32, "32"}, {kSample64, "64"}})
                benchmark::RegisterBenchmark((product + std::string(bits) + suffix).c_str(), processBlocks, create,
                                             setting, sampleSize, sampleRate);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

void EffectBenchmark::processBlocks(benchmark::State& state, Factory create, const BenchmarkSetting& setting,
                                    int32 sampleSize, double sampleRate)
{
    TestHostContext context;
    TarnLib::TarnEffect* effect = create();
    effect->initialize(context.getUnknown());
    applySetting(*effect, setting);
    ProcessSetup setup {kRealtime, sampleSize, kBlock, sampleRate};
    effect->setupProcessing(setup);
    effect->setActive(true);

    AudioBlock block(sampleSize, kBlock, {kChannels}, {kChannels});
    fillInput(block, sampleRate);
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
    const long allocationsBefore = AllocationCounter::count();
    for (int32 n = 0; n < kCountedBlocks; ++n)
        effect->process(data);
    state.counters["allocs/block"] = double(AllocationCounter::count() - allocationsBefore) / kCountedBlocks;

    effect->setActive(false);
    effect->terminate();
    effect->release();
}

void EffectBenchmark::applySetting(TarnLib::TarnEffect& effect, const BenchmarkSetting& setting)
{
    for (const TarnLib::OskelPatch* const* patch = TarnLib::kFactoryPresets; *patch; ++patch) {
        if (setting.preset != (*patch)->name)
            continue;
        auto stream = owned(new MemoryStream);
        stream->write(const_cast<uint8*>((*patch)->state()), int32((*patch)->size()), nullptr);
        stream->seek(0, IBStream::kIBSeekSet, nullptr);
        effect.setState(stream);
    }
    for (auto [id, value] : setting.values)
        effect.setParamNormalized(id, value);
}

} // namespace TarnTest

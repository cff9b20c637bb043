// Processing speed of OSKEL RHOVEL at 48 kHz stereo (oversampled by 4), in both sample sizes,
// with every stage working: wow, flutter, noise, drive, age and both cuts. The counter
// "realtime" is the multiple of real time that one core reaches.
#include "core/entry/ProductConstants.h"
#include "products/rhovel/RhovelEffect.h"
#include "tests/host/AudioBlock.h"
#include "tests/host/TestHostContext.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <utility>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

constexpr double kSampleRate = 48000.0;
constexpr int32 kBlockSize = 512;

void processTape(benchmark::State& state, int32 sampleSize)
{
    TarnTest::TestHostContext context;
    auto* effect = new TarnLib::RhovelEffect(TarnLib::kFactoryPresets);
    effect->initialize(static_cast<IHostApplication*>(&context));
    for (auto [id, value] : {std::pair<ParamID, double>{'WowP', 0.5}, {'Fltt', 0.4}, {'Dirt', 0.6}, {'AgeP', 0.5},
                             {'Nois', 0.5}, {'LoCt', 0.3}, {'HiCt', 0.4}, {'MixP', 0.8}})
        effect->setParamNormalized(id, value);
    ProcessSetup setup {kRealtime, sampleSize, kBlockSize, kSampleRate};
    effect->setupProcessing(setup);
    effect->setActive(true);

    TarnTest::AudioBlock block(sampleSize, kBlockSize, {2}, {2});
    for (int32 c = 0; c < 2; ++c) {
        for (int32 n = 0; n < kBlockSize; ++n)
            block.setInput(0, c, n, 0.3 * std::sin(0.031 * n + c) + 0.1 * std::sin(0.37 * n));
    }
    ProcessData data;
    data.processMode = kRealtime;
    data.symbolicSampleSize = sampleSize;
    data.numSamples = kBlockSize;
    data.numInputs = 1;
    data.numOutputs = 1;
    data.inputs = block.getInputs();
    data.outputs = block.getOutputs();

    for (auto _ : state) {
        effect->process(data);
        benchmark::ClobberMemory();
    }
    const double seconds = static_cast<double>(state.iterations()) * kBlockSize / kSampleRate;
    state.counters["realtime"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
    state.SetItemsProcessed(state.iterations() * kBlockSize);

    effect->setActive(false);
    effect->terminate();
    effect->release();
}

void BM_RhovelFloat(benchmark::State& state)
{
    processTape(state, kSample32);
}

void BM_RhovelDouble(benchmark::State& state)
{
    processTape(state, kSample64);
}

} // namespace

BENCHMARK(BM_RhovelFloat)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RhovelDouble)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

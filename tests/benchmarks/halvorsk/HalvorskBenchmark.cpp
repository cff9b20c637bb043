// Processing speed of OSKEL HALVORSK at 48 kHz stereo (oversampled by 4), in both sample sizes,
// with the valve stage driven into gain reduction, both shelves, makeup and a partial mix. The
// counter "realtime" is the multiple of real time that one core reaches.
#include "products/halvorsk/HalvorskEffect.h"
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

void processValves(benchmark::State& state, int32 sampleSize)
{
    TarnTest::TestHostContext context;
    auto* effect = new TarnLib::HalvorskEffect;
    effect->initialize(context.getUnknown());
    for (auto [id, value] : {std::pair<ParamID, double>{'Driv', 0.7}, {'LoEQ', 0.65}, {'HiEQ', 0.6}, {'ACTh', 0.8},
                             {'DCTh', 0.8}, {'Tmng', 1.0}, {'MkUp', 0.2}, {'Trvl', 0.6}, {'DrWt', 0.8}})
        effect->setParamNormalized(id, value);
    ProcessSetup setup {kRealtime, sampleSize, kBlockSize, kSampleRate};
    effect->setupProcessing(setup);
    effect->setActive(true);

    TarnTest::AudioBlock block(sampleSize, kBlockSize, {2}, {2});
    for (int32 c = 0; c < 2; ++c)
        for (int32 n = 0; n < kBlockSize; ++n)
            block.setInput(0, c, n, 0.5 * std::sin(0.031 * n + c) + 0.2 * std::sin(0.37 * n));
    ProcessData data;
    data.processMode = kRealtime;
    data.symbolicSampleSize = sampleSize;
    data.numSamples = kBlockSize;
    data.numInputs = 1;
    data.numOutputs = 1;
    data.inputs = block.getInputs();
    data.outputs = block.getOutputs();

    for (auto _ : state)
    {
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

void BM_HalvorskFloat(benchmark::State& state)
{
    processValves(state, kSample32);
}

void BM_HalvorskDouble(benchmark::State& state)
{
    processValves(state, kSample64);
}

} // namespace

BENCHMARK(BM_HalvorskFloat)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HalvorskDouble)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

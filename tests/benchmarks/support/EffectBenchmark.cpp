/*
 * Measures how fast an effect processes audio and compares it with a reference model of the same
 * product. The run method registers one benchmark for each combination of sample rate, channel
 * width, setting and sample size, then hands control to the benchmark library, which calls
 * processBlocks for each. That method sets up an effect, times it over one repeated input block,
 * runs the model with the effect's own parameter values on the same input, and finally counts
 * allocations. Speeds are given as seconds of audio per second of processor time.
 */
#include "tests/benchmarks/support/EffectBenchmark.h"

#include "tests/benchmarks/support/AllocationCounter.h"
#include "tests/host/AudioBlock.h"
#include "tests/host/TestHostContext.h"

#include "core/entry/ProductContract.h"
#include "core/family/OskelPatch.h"

#include "public.sdk/source/common/memorystream.h"

#include <cmath>
#include <ctime>
#include <cstring>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace TarnTest {

namespace {

constexpr int32 kBlock = 512;
constexpr int32 kCountedBlocks = 100;
constexpr double kModelSeconds = 0.25;

// A low tone with a bright partial, loud enough to drive every product's stages.
std::vector<std::vector<double>> testInput(double sampleRate, int32 numChannels)
{
    constexpr double kTwoPi = 6.283185307179586;
    std::vector<std::vector<double>> input(numChannels, std::vector<double>(kBlock));
    // The low tone is 220 Hz in the first channel and 240 Hz in the second, so stereo channels
    // differ. The amplitudes keep the sum within 0.7.
    for (int32 c = 0; c < numChannels; ++c)
        for (int32 n = 0; n < kBlock; ++n)
            input[c][n] = 0.5 * std::sin(kTwoPi * (220.0 + 20.0 * c) * n / sampleRate) +
                          0.2 * std::sin(kTwoPi * 3100.0 * n / sampleRate);
    return input;
}

} // namespace

int EffectBenchmark::run(int argc, char** argv, const char* product, Factory create, ModelFactory model,
                         const std::vector<BenchmarkSetting>& settings)
{
    for (double sampleRate : {48000.0, 96000.0}) {
        for (auto [numChannels, width] : {std::pair<int32, const char*> {2, "stereo"}, {1, "mono"}}) {
            for (const BenchmarkSetting& setting : settings) {
                const std::string suffix = "/" + std::to_string(int(sampleRate)) + "/" + width + "/" + setting.name;
                // The bits go straight after the product, giving names such as
                // "Halvorsk32/48000/stereo/Default". Each setting yields eight benchmarks: two
                // rates, two widths and two sample sizes.
                for (auto [sampleSize, bits] : {std::pair<int32, const char*> {kSample32, "32"}, {kSample64, "64"}})
                    benchmark::RegisterBenchmark((product + std::string(bits) + suffix).c_str(), processBlocks, create,
                                                 model, setting, sampleSize, sampleRate, numChannels);
            }
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The library may call this several times while it looks for a suitable iteration count, so each
// call builds and releases its own effect.
void EffectBenchmark::processBlocks(benchmark::State& state, Factory create, ModelFactory model,
                                    const BenchmarkSetting& setting, int32 sampleSize, double sampleRate,
                                    int32 numChannels)
{
    TestHostContext context;
    // Taken after the host context exists, so that the context's memory is not charged to the
    // effect. The audio block is created only after the second reading for the same reason.
    const long heapBefore = AllocationCounter::liveBytes();
    TarnLib::TarnEffect* effect = create();
    effect->initialize(context.getUnknown());
    applySetting(*effect, setting);
    // Bus arrangements belong before setupProcessing and setActive, since a VST 3 host changes
    // them only while the component is inactive.
    if (numChannels == 1)
        arrangeMono(*effect);
    ProcessSetup setup {kRealtime, sampleSize, kBlock, sampleRate};
    effect->setupProcessing(setup);
    effect->setActive(true);
    // The heap that the set-up instance holds.
    state.counters["kB/instance"] = double(AllocationCounter::liveBytes() - heapBefore) / 1024.0;

    AudioBlock block(sampleSize, kBlock, {numChannels}, {numChannels});
    const std::vector<std::vector<double>> input = testInput(sampleRate, numChannels);
    for (int32 c = 0; c < numChannels; ++c)
        block.setInputChannel(0, c, input[c]);
    ProcessData data = block.processData(kBlock);

    const std::clock_t start = std::clock();
    for (auto _ : state) {
        effect->process(data);
        benchmark::ClobberMemory();
    }
    // A rate counter is divided by the measured time. One block at 48000 Hz is 10.7 ms of audio,
    // so 0.1 ms of work per block shows as about 107 times real time.
    state.counters["realtime"] =
        benchmark::Counter(double(state.iterations()) * kBlock / sampleRate, benchmark::Counter::kIsRate);
    // The effect is also timed with std::clock, so that the ratio below sets two figures from the
    // same clock against each other.
    const double productSeconds = double(std::clock() - start) / CLOCKS_PER_SEC;
    const double productRealtime = double(state.iterations()) * kBlock / sampleRate / productSeconds;
    // The values are read back from the effect, so the model also receives what a preset has set.
    const std::unique_ptr<ModelRun> run = model(parameterValues(*effect), sampleRate, numChannels);
    const double modelSpeed = modelRealtime(*run, input, sampleRate);
    state.counters["model"] = modelSpeed;
    // Above 1 the effect is faster than its model: 400 against 50 times real time gives 8.
    state.counters["ratio"] = productRealtime / modelSpeed;
    // Counting starts after the timed loop and the model's run, so neither the first blocks'
    // allocations nor the model's are included.
    const long allocationsBefore = AllocationCounter::count();
    for (int32 n = 0; n < kCountedBlocks; ++n)
        effect->process(data);
    state.counters["allocs/block"] = double(AllocationCounter::count() - allocationsBefore) / kCountedBlocks;

    // Undoes the set-up in reverse order. The release gives back the reference from creation.
    effect->setActive(false);
    effect->terminate();
    effect->release();
}

void EffectBenchmark::applySetting(TarnLib::TarnEffect& effect, const BenchmarkSetting& setting)
{
    // The preset list ends with a null pointer. The search goes on after a match, so among presets
    // of equal name the last one stays in effect.
    for (const TarnLib::OskelPatch* const* patch = TarnLib::kFactoryPresets; *patch; ++patch) {
        if (setting.preset != (*patch)->name)
            continue;
        auto stream = owned(new MemoryStream);
        stream->write(const_cast<uint8*>((*patch)->state()), int32((*patch)->size()), nullptr);
        // Writing left the position at the end of the stream, and setState would find nothing to
        // read from there.
        stream->seek(0, IBStream::kIBSeekSet, nullptr);
        effect.setState(stream);
    }
    // Applied after the preset, so single values override what it stored.
    for (auto [id, value] : setting.values)
        effect.setParamNormalized(id, value);
}

void EffectBenchmark::arrangeMono(TarnLib::TarnEffect& effect)
{
    // One entry for each audio bus of that direction, since the call passes an array with its
    // length.
    std::vector<SpeakerArrangement> inputs(effect.getBusCount(kAudio, kInput), SpeakerArr::kMono);
    std::vector<SpeakerArrangement> outputs(effect.getBusCount(kAudio, kOutput), SpeakerArr::kMono);
    effect.setBusArrangements(inputs.data(), int32(inputs.size()), outputs.data(), int32(outputs.size()));
}

ParameterValues EffectBenchmark::parameterValues(TarnLib::TarnEffect& effect)
{
    ParameterValues values;
    for (int32 i = 0; i < effect.getParameterCount(); ++i) {
        ParameterInfo info {};
        effect.getParameterInfo(i, info);
        // Read-only parameters are outputs of the effect, not settings, so the model is not given
        // them.
        if (!(info.flags & ParameterInfo::kIsReadOnly) && info.id != 'Bank')
            values.push_back({info.id, effect.getParamNormalized(info.id)});
    }
    return values;
}

double EffectBenchmark::modelRealtime(ModelRun& model, const std::vector<std::vector<double>>& input, double sampleRate)
{
    // Processor time, as the effect's benchmark counts it.
    const std::clock_t start = std::clock();
    long blocks = 0;
    double seconds = 0.0;
    // The time starts at zero, so at least one block runs, and the loop ends only at 0.25 s or
    // more, which keeps the divisor below from being zero.
    while (seconds < kModelSeconds) {
        model.process(input);
        ++blocks;
        seconds = double(std::clock() - start) / CLOCKS_PER_SEC;
    }
    // For example, 100 blocks at 48000 Hz are 1.07 s of audio, and in 0.25 s of processor time
    // that is about 4.3 times real time.
    return double(blocks) * kBlock / sampleRate / seconds;
}

} // namespace TarnTest

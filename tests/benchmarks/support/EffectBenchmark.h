#pragma once

#include "core/effect/TarnEffect.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace TarnTest {

// One setting a product is timed with: a factory preset (empty: the constructor's values), then
// parameter values set on top of it.
struct BenchmarkSetting
{
    std::string name;
    std::string preset;
    std::vector<std::pair<Steinberg::Vst::ParamID, Steinberg::Vst::ParamValue>> values;
};

// The parameter values of a set-up effect: every writable parameter but the bank selection.
using ParameterValues = std::vector<std::pair<Steinberg::Vst::ParamID, Steinberg::Vst::ParamValue>>;

// A product's reference model set up with an effect's parameter values, timed on the same blocks
// as the effect so that the machine's drift cancels in the ratio of the two speeds.
class ModelRun
{
public:
    virtual ~ModelRun() = default;
    // One block: `input` holds the channels, all of one length.
    virtual void process(const std::vector<std::vector<double>>& input) = 0;
};

// Times blocks of 512 samples through a product's effect and reports the real-time factor
// ("realtime": seconds of audio per second of CPU, so the multiple of real time one core reaches),
// the same factor of the product's reference model on the same input ("model") and the ratio of
// the two ("ratio"), the heap that one set-up instance holds ("kB/instance") and the allocations
// per processed block ("allocs/block", counted outside the timing loop so that only the effect's
// own calls are seen).
class EffectBenchmark
{
public:
    using Factory = TarnLib::TarnEffect* (*)();
    using ModelFactory = std::unique_ptr<ModelRun> (*)(const ParameterValues& values, double sampleRate,
                                                       Steinberg::int32 numChannels);

    // Registers every setting in both sample sizes at 48 and 96 kHz, in stereo and mono, as
    // "<product><32|64>/<rate>/<stereo|mono>/<name>", then runs the benchmarks the command line
    // selects.
    static int run(int argc, char** argv, const char* product, Factory create, ModelFactory model,
                   const std::vector<BenchmarkSetting>& settings);

private:
    static void processBlocks(benchmark::State& state, Factory create, ModelFactory model,
                              const BenchmarkSetting& setting, Steinberg::int32 sampleSize, double sampleRate,
                              Steinberg::int32 numChannels);
    static void applySetting(TarnLib::TarnEffect& effect, const BenchmarkSetting& setting);
    // Every audio bus of the effect with one channel instead of the two it starts with.
    static void arrangeMono(TarnLib::TarnEffect& effect);
    static ParameterValues parameterValues(TarnLib::TarnEffect& effect);
    // Real-time factor of the model over blocks of `input` for at least a quarter of a second.
    static double modelRealtime(ModelRun& model, const std::vector<std::vector<double>>& input, double sampleRate);
};

} // namespace TarnTest

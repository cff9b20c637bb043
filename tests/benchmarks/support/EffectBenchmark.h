#pragma once

#include "core/effect/TarnEffect.h"

#include <benchmark/benchmark.h>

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

// Times stereo blocks of 512 samples through a product's effect and reports the real-time factor
// ("realtime": seconds of audio per second of CPU, so the multiple of real time one core reaches)
// and the allocations per processed block ("allocs/block", counted outside the timing loop so
// that only the effect's own calls are seen).
class EffectBenchmark
{
public:
    using Factory = TarnLib::TarnEffect* (*)();

    // Registers every setting in both sample sizes at 48 and 96 kHz as "<product>32/<rate>/<name>"
    // and "<product>64/<rate>/<name>", then runs the benchmarks the command line selects.
    static int run(int argc, char** argv, const char* product, Factory create,
                   const std::vector<BenchmarkSetting>& settings);

private:
    static void processBlocks(benchmark::State& state, Factory create, const BenchmarkSetting& setting,
                              Steinberg::int32 sampleSize, double sampleRate);
    static void applySetting(TarnLib::TarnEffect& effect, const BenchmarkSetting& setting);
};

} // namespace TarnTest

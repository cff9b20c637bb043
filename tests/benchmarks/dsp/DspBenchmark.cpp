/*
 * Times the building blocks of the signal processing one by one: the oversampling chain, kernel
 * design, frame set-up, a smoothed biquad and a curve lookup. Each function prepares its data
 * before the state loop, so only the loop body is timed. The per-sample benchmarks share one fixed
 * test signal and report items per second, while the design and set-up ones report time per call
 * in microseconds. Those with an Arg run once for each oversampling factor, which they read from
 * range(0).
 */
#include "core/dsp/BiquadDesign.h"
#include "core/dsp/BiquadSection.h"
#include "core/dsp/CurveLookup.h"
#include "core/dsp/OversamplingFrame.h"
#include "core/dsp/ResamplerDesign.h"
#include "core/dsp/Smoothing.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace TarnLib;
using Steinberg::int32;

namespace {

// Has to be a multiple of OversamplingFrame::kBlockLength, because the oversampling chain copies
// whole frame blocks and would otherwise read past the end of the signal.
constexpr int32 kBlock = 512;
constexpr int32 kChannels = 2;

// A slow sine with a period of about 628 samples, longer than the block, plus a fast one of about
// 17 samples. The amplitudes add up to 0.75, so no sample goes beyond that.
std::vector<double> testSignal()
{
    std::vector<double> signal(kBlock);
    for (int32 n = 0; n < kBlock; ++n)
        signal[n] = 0.5 * std::sin(0.01 * n) + 0.25 * std::sin(0.37 * n);
    return signal;
}

// One stereo block through interpolation and decimation in the products' frame; items are
// base-rate samples per channel.
void oversamplingChain(benchmark::State& state)
{
    const int32 factor = static_cast<int32>(state.range(0));
    OversamplingFrame frame(kChannels, 0, factor);
    const std::vector<double> in = testSignal();
    std::vector<double> out(kBlock);
    for (auto _ : state) {
        for (int32 start = 0; start < kBlock; start += OversamplingFrame::kBlockLength) {
            for (int32 c = 0; c < kChannels; ++c) {
                std::copy(&in[start], &in[start] + OversamplingFrame::kBlockLength, frame.blockInput(c));
                frame.interpolate(c, OversamplingFrame::kBlockLength);
                // Passes each of the factor's phases on unchanged, so the time is that of the two
                // filters and the frame's access methods, with no processing in between.
                for (int32 n = 0; n < OversamplingFrame::kBlockLength; ++n)
                    for (int32 p = 0; p < factor; ++p)
                        frame.store(c, n, p, frame.interpolated(c, n, p));
            }
            frame.decimate(kChannels, OversamplingFrame::kBlockLength);
            for (int32 n = 0; n < OversamplingFrame::kBlockLength; ++n)
                out[start + n] = frame.decimated(0, n);
        }
        // Makes the results count as used and memory as read, so the compiler cannot drop the work
        // whose output nobody looks at.
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    // Two channels of 512 samples make 1024 items per iteration, at any factor.
    state.SetItemsProcessed(state.iterations() * kBlock * kChannels);
}
BENCHMARK(oversamplingChain)->Arg(1)->Arg(2)->Arg(4);

// Designing both resampling kernels at a factor, as the first set-up at that factor does.
void resamplingKernelDesign(benchmark::State& state)
{
    const int32 factor = static_cast<int32>(state.range(0));
    double interpolation[kInterpolationKernelSize];
    double decimation[kDecimationKernelSize];
    for (auto _ : state) {
        designResamplingKernels(interpolation, decimation, factor);
        benchmark::DoNotOptimize(interpolation);
        benchmark::DoNotOptimize(decimation);
    }
}
BENCHMARK(resamplingKernelDesign)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

// A product's set-up of its stereo frame.
void frameSetUp(benchmark::State& state)
{
    const int32 factor = static_cast<int32>(state.range(0));
    // Starts as null. What the pointer holds after the last pass is deleted below, outside the
    // timed loop.
    OversamplingFrame* frame = nullptr;
    for (auto _ : state) {
        OversamplingFrame::replace(frame, kChannels, 0, factor);
        benchmark::DoNotOptimize(frame);
    }
    delete frame;
}
BENCHMARK(frameSetUp)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

// One second-order section over a stereo block with smoothed coefficients, the form the
// products' equalisers take.
void smoothedBiquad(benchmark::State& state)
{
    double target[kBiquadCoefficientCount];
    double current[kBiquadCoefficientCount];
    designBiquad(target, Peak, 192000.0, 3000.0, 0.8, 2.0, -1.0);
    // Starts at 2000 Hz, away from the target's 3000 Hz, so that the smoothing has a distance to
    // cover. It is not reset between iterations: each block goes on from the coefficients that the
    // previous one reached.
    designBiquad(current, Peak, 192000.0, 2000.0, 0.8, 2.0, -1.0);
    const double coefficient = smoothingCoefficient(48000.0);
    double states[kChannels][2] = {};
    const std::vector<double> in = testSignal();
    std::vector<double> out(kBlock);
    for (auto _ : state) {
        for (int32 n = 0; n < kBlock; ++n) {
            // One smoothing step per sample serves both channels, which share the coefficients but
            // keep separate filter states.
            smoothTowards(current, target, kBiquadCoefficientCount, coefficient);
            for (int32 c = 0; c < kChannels; ++c)
                out[n] = processBiquad(current, in[n], states[c]);
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kBlock * kChannels);
}
BENCHMARK(smoothedBiquad);

void curveLookupPerSample(benchmark::State& state)
{
    auto curve = std::make_unique<CurveTable>();
    curve->inputScale = 0.125;
    // A tanh curve centred on index 1024: entry 1024 is 0 and entry 1280 is tanh(1), about 0.76.
    for (int32 i = 0; i < kCurveLength; ++i)
        curve->values[i] = std::tanh((i - 1024) / 256.0);
    const std::vector<double> in = testSignal();
    std::vector<double> out(kBlock);
    for (auto _ : state) {
        // Scaling by 0.125 and adding 0.5 puts the lookup argument around the middle: samples
        // within 0.75 of zero give values from about 0.41 to 0.59.
        for (int32 n = 0; n < kBlock; ++n)
            out[n] = curveLookup(*curve, in[n] * curve->inputScale + 0.5);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    // A single channel here, so 512 items per iteration.
    state.SetItemsProcessed(state.iterations() * kBlock);
}
BENCHMARK(curveLookupPerSample);

} // namespace

BENCHMARK_MAIN();

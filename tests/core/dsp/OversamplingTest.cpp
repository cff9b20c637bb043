/*
 * Checks the oversampling path from kernel design to the finished frame. The window and the
 * kernels are tested for their mathematical properties, then Chain drives an OversamplingFrame in
 * the required order: fill a block, interpolate it, store the phases, decimate. Its output is
 * compared with a slow reference built on plain lists, exactly and for varied block lengths. The
 * last tests hold the wider SIMD kernel sets to the SSE2 results bit for bit and check which set
 * the process picks.
 */
#include "core/dsp/OversamplingFrame.h"
#include "core/dsp/DspMath.h"
#include "core/dsp/ResamplerDesign.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <complex>
#include <vector>

using namespace TarnLib;
using Steinberg::int32;

namespace {

// One channel of the products' chain: interpolation, the oversampled stages (here none) and
// decimation in the products' frame; the kernels are designed alongside for the expectations.
class Chain
{
public:
    // The 0 is the number of oversampled stages between interpolation and decimation.
    explicit Chain(int32 factor, int32 numChannels = 1) : factor(factor), frame(numChannels, 0, factor)
    {
        designResamplingKernels(interpolationKernel, decimationKernel, factor);
    }

    // Runs `inputs` (one vector per channel, all of one length) through the frame in blocks whose
    // lengths follow `blockLengths` in turn; returns the decimated outputs per channel.
    std::vector<std::vector<double>> processBlocks(const std::vector<std::vector<double>>& inputs,
                                                   const std::vector<int32>& blockLengths)
    {
        const int32 channels = static_cast<int32>(inputs.size());
        const int32 length = static_cast<int32>(inputs[0].size());
        std::vector<std::vector<double>> out(channels);
        // The body and the step use the same entry of blockLengths, and the step then moves on to
        // the next. The last block is cut to what is left: 200 samples in blocks of 13 make 15
        // full blocks and one of 5.
        for (int32 start = 0, block = 0; start < length; start += blockLengths[block++ % blockLengths.size()]) {
            const int32 count = std::min(blockLengths[block % blockLengths.size()], length - start);
            for (int32 c = 0; c < channels; ++c) {
                std::copy(&inputs[c][start], &inputs[c][start] + count, frame.blockInput(c));
                frame.interpolate(c, count);
                // With no stages in between, each interpolated phase is stored unchanged as the
                // value to decimate.
                for (int32 n = 0; n < count; ++n)
                    for (int32 p = 0; p < factor; ++p)
                        frame.store(c, n, p, frame.interpolated(c, n, p));
            }
            // Decimation handles the channels together, so it waits until the phases of every
            // channel are stored for this block.
            frame.decimate(channels, count);
            for (int32 n = 0; n < count; ++n)
                for (int32 c = 0; c < channels; ++c)
                    out[c].push_back(frame.decimated(c, n));
        }
        return out;
    }

    // A block of one sample on a mono chain. The filter histories stay in the frame, so successive
    // calls continue one signal.
    double process(double x) { return processBlocks({{x}}, {1})[0][0]; }

    const int32 factor;
    double interpolationKernel[kInterpolationKernelSize] = {};
    double decimationKernel[kDecimationKernelSize] = {};
    OversamplingFrame frame;
};

// Starts from a fresh chain, so no earlier signal mixes with the response.
std::vector<double> impulseResponse(int32 factor, int32 count)
{
    Chain chain(factor);
    std::vector<double> out;
    for (int32 n = 0; n < count; ++n)
        out.push_back(chain.process(n == 0 ? 1.0 : 0.0));
    return out;
}

// Parameter is the oversampling factor: 1, 2 or 4.
class Factors : public ::testing::TestWithParam<int32>
{};

} // namespace

// The factor is 4 below 50000 Hz, 2 from there to below 100000 Hz and 1 from 100000 Hz up; the
// rates next to the limits show on which side the limits themselves fall.
TEST(Oversampling, FactorFollowsTheSampleRate)
{
    const struct
    {
        double sampleRate;
        int32 factor;
    } cases[] = {{22050, 4}, {44100, 4},   {48000, 4},  {49999.9, 4}, {50000, 2}, {88200, 2},
                 {96000, 2}, {99999.9, 2}, {100000, 1}, {176400, 1},  {192000, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(oversamplingFactorFor(c.sampleRate), c.factor) << c.sampleRate;
}

// The window is a function of a real position, so it is also probed half a sample beyond its ends.
// It is still above zero at position 0 and symmetrical about (length - 1) / 2.
TEST(ResamplerWindow, IsZeroOutsideAndOneAtTheCentre)
{
    for (int32 length : {3, 33, 65, 129}) {
        EXPECT_EQ(resamplerWindow(-0.5, length), 0.0);
        EXPECT_EQ(resamplerWindow(length - 0.5, length), 0.0);
        EXPECT_EQ(resamplerWindow((length - 1) / 2.0, length), 1.0);
        EXPECT_GT(resamplerWindow(0.0, length), 0.0);
        for (int32 n = 0; n < length; ++n)
            EXPECT_NEAR(resamplerWindow(n, length), resamplerWindow(length - 1 - n, length), 1e-12);
    }
    // Lengths 1 and 2 are too short for a shaped window and give a constant 1, at fractional
    // positions too.
    for (int32 length : {1, 2})
        for (double n = 0.0; n <= length - 1; n += 0.25)
            EXPECT_EQ(resamplerWindow(n, length), 1.0) << "length " << length << " n " << n;
}

TEST(ResamplerWindow, SideLobesStayAtTheirLevel)
{
    // The window's N-point spectrum is flat at the side-lobe ratio outside its main lobe.
    const int32 length = 65;
    // -72 dB as an amplitude ratio, about 0.000251.
    const double ratio = std::pow(10.0, -72.0 / 20.0);
    // The Dolph-Chebyshev window has the spectrum T(x0 cos(pi k / N)), with T the Chebyshev
    // polynomial of degree N - 1. This x0 makes T(x0) equal 1 / ratio, the height of the main lobe
    // over side lobes of height 1.
    const double x0 = std::cosh(std::acosh(1.0 / ratio) / (length - 1));
    std::vector<double> window;
    for (int32 n = 0; n < length; ++n)
        window.push_back(resamplerWindow(n, length));
    double dc = 0.0;
    for (double w : window)
        dc += w;
    for (int32 k = 1; k < length; ++k) {
        // Up to an argument of 1 the polynomial stays within 1, which marks the side lobes. Here
        // x0 is about 1.0099, so bins 1, 2, 63 and 64 are skipped and 3 to 62 are checked.
        if (std::fabs(x0 * std::cos(kPi * k / length)) > 1.0)
            continue; // main lobe
        std::complex<double> bin;
        for (int32 n = 0; n < length; ++n)
            bin += window[n] * std::polar(1.0, -kTwoPi * k * n / length);
        EXPECT_LE(std::abs(bin) / dc, ratio * 1.0001) << "bin " << k;
    }
}

// At factor 1 neither kernel may alter the signal: each is a pure delay of kResamplerHalfLength
// samples, and the two together make up the latency of the chain.
TEST(ResamplerKernels, FactorOneIsAUnitImpulseAtTheCentre)
{
    double interpolation[kInterpolationKernelSize] = {};
    double decimation[kDecimationKernelSize] = {};
    designResamplingKernels(interpolation, decimation, 1);
    for (int32 k = 0; k < kInterpolationTaps; ++k) {
        const double expected = k == kResamplerHalfLength ? 1.0 : 0.0;
        EXPECT_NEAR(interpolation[k], expected, 1e-15) << k;
        EXPECT_NEAR(decimation[k], expected, 1e-15) << k;
    }
}

TEST_P(Factors, KernelsHaveUnityGain)
{
    const int32 factor = GetParam();
    double interpolation[kInterpolationKernelSize] = {};
    double decimation[kDecimationKernelSize] = {};
    designResamplingKernels(interpolation, decimation, factor);
    const double tolerance = factor == 1 ? 1e-12 : 1e-4;
    double decimationSum = 0.0;
    for (int32 j = 0; j < decimationTapsFor(factor); ++j)
        decimationSum += decimation[j];
    EXPECT_NEAR(decimationSum, 1.0, tolerance);
    // A row holds the taps of one phase. Its sum must be 1 on its own, otherwise a constant input
    // would ripple from phase to phase.
    for (int32 p = 0; p < factor; ++p) {
        double rowSum = 0.0;
        for (int32 k = 0; k < kInterpolationTaps; ++k)
            rowSum += interpolation[p * kInterpolationTaps + k];
        EXPECT_NEAR(rowSum, 1.0, 1e-4) << "row " << p;
        if (p > 0) {
            // The phases between two input samples use one tap fewer than phase 0; their last
            // place in the row is exactly zero.
            EXPECT_EQ(interpolation[p * kInterpolationTaps + kInterpolationTaps - 1], 0.0) << "row " << p;
        }
    }
    // A symmetrical kernel delays all frequencies equally, so the wet signal can line up with a
    // plain delay.
    for (int32 j = 0; j < decimationTapsFor(factor); ++j)
        EXPECT_NEAR(decimation[j], decimation[decimationTapsFor(factor) - 1 - j], 1e-15) << j;
}

TEST_P(Factors, SharedKernelsAreTheDesignedOnes)
{
    const int32 factor = GetParam();
    double interpolation[kInterpolationKernelSize] = {};
    double decimation[kDecimationKernelSize] = {};
    designResamplingKernels(interpolation, decimation, factor);
    const ResamplingKernels& shared = resamplingKernelsFor(factor);
    // Asking again for the same factor must return the same object, not a second design.
    EXPECT_EQ(&resamplingKernelsFor(factor), &shared);
    // The arrays have room for the largest factor; just the part that this factor fills is
    // compared.
    EXPECT_EQ(std::memcmp(shared.interpolation, interpolation, factor * kInterpolationTaps * sizeof(double)), 0);
    EXPECT_EQ(std::memcmp(shared.decimation, decimation, decimationTapsFor(factor) * sizeof(double)), 0);
}

TEST_P(Factors, ChainDelaysAnImpulseByExactly32Samples)
{
    const int32 factor = GetParam();
    // The response runs to twice the latency, so the peak could be found as far late as early.
    const std::vector<double> out = impulseResponse(factor, 2 * kOversamplingLatency + 1);
    int32 peak = 0;
    // The strict comparison keeps the earliest of equal peaks.
    for (int32 n = 1; n < static_cast<int32>(out.size()); ++n)
        if (std::fabs(out[n]) > std::fabs(out[peak]))
            peak = n;
    EXPECT_EQ(peak, kOversamplingLatency);
    // The decimation cutoff (0.95 of the base Nyquist) sets the height of the peak.
    EXPECT_NEAR(out[kOversamplingLatency], factor == 1 ? 1.0 : 0.95, 0.02);
    if (factor == 1) {
        for (int32 n = 0; n < static_cast<int32>(out.size()); ++n)
            EXPECT_NEAR(out[n], n == kOversamplingLatency ? 1.0 : 0.0, 1e-12) << n;
    }

    // The dry delay must have the same latency, or mixing dry and wet would comb-filter the sound.
    OversamplingFrame frame(1, 0, factor);
    for (int32 n = 0; n <= kOversamplingLatency; ++n)
        EXPECT_EQ(frame.delayDry(0, n == 0 ? 1.0 : 0.0), n == kOversamplingLatency ? 1.0 : 0.0);
}

TEST_P(Factors, ChainPassesALowToneAlignedWithTheDryPath)
{
    const int32 factor = GetParam();
    Chain chain(factor);
    OversamplingFrame& dryDelay = chain.frame;
    // 1 kHz at 48 kHz takes 48 samples per cycle. A misalignment of one sample would give errors
    // up to about 0.13, far beyond the tolerance of 2e-4.
    const double w = kTwoPi * 1000.0 / 48000.0;
    for (int32 n = 0; n < 2000; ++n) {
        const double x = std::sin(w * n);
        const double dry = dryDelay.delayDry(0, x);
        const double wet = chain.process(x);
        // The first 128 samples are left out while the filters fill from silence.
        if (n >= 4 * kOversamplingLatency) {
            ASSERT_NEAR(wet, dry, 2e-4) << "sample " << n;
        }
    }
}

namespace {

// Reference: plain lists of past values. Interpolation phase p sums taps[p][k] * x[n - k] over
// k = 0 .. 32; decimation, before its pushes, sums kernel[j] * d[j] with d[0] the value stored N
// pushes ago and d[j] the value stored j pushes ago.
std::vector<double> referenceChain(const Chain& reference, const std::vector<double>& signal)
{
    const int32 factor = reference.factor;
    const int32 taps = decimationTapsFor(factor);
    std::vector<double> inputs;
    // Newest value first, starting from silence, and kept at exactly `taps` values.
    std::vector<double> pushed(taps, 0.0);
    std::vector<double> expected;
    for (double x : signal) {
        inputs.insert(inputs.begin(), x);
        double expectedPhases[kMaxOversampling];
        for (int32 p = 0; p < factor; ++p) {
            double sum = 0.0;
            for (int32 k = 0; k < kInterpolationTaps; ++k)
                sum += reference.interpolationKernel[p * kInterpolationTaps + k] *
                       (k < static_cast<int32>(inputs.size()) ? inputs[k] : 0.0);
            expectedPhases[p] = sum;
        }
        double y = 0.0;
        for (int32 j = 0; j < taps; ++j)
            y += reference.decimationKernel[j] * pushed[j == 0 ? taps - 1 : j - 1];
        expected.push_back(y);
        // The phases go in after the sum, so an output does not contain the values of its own
        // sample. The last phase ends up newest.
        for (int32 p = 0; p < factor; ++p) {
            pushed.insert(pushed.begin(), expectedPhases[p]);
            pushed.pop_back();
        }
    }
    return expected;
}

} // namespace

// How a signal is cut into blocks must not change a single bit, since hosts vary their block
// length. The channels carry different signals, and the drift added to each wave keeps them from
// repeating.
TEST_P(Factors, SumsFollowTheHistoryOrderInBlocksOfAnyLength)
{
    const int32 factor = GetParam();
    constexpr int32 kLength = 300;
    std::vector<std::vector<double>> signals(2);
    for (int32 n = 0; n < kLength; ++n) {
        signals[0].push_back(std::sin(0.7 * n) + 0.001 * n);
        signals[1].push_back(std::cos(0.23 * n) - 0.002 * n);
    }
    const Chain reference(factor);
    const std::vector<double> expected[] = {referenceChain(reference, signals[0]), referenceChain(reference, signals[1])};
    // Single samples, odd lengths, the frame's full block and irregular mixtures, so that history
    // is carried over at many different offsets.
    const std::vector<int32> blockPatterns[] = {{1}, {5}, {11}, {OversamplingFrame::kBlockLength},
                                                {16, 3, 16, 9, 1, 16}, {20, OversamplingFrame::kBlockLength, 17}};
    // One and two channels are run separately, because two channels decimated together must give
    // what each gives alone.
    for (int32 channels : {1, 2}) {
        for (const std::vector<int32>& blockLengths : blockPatterns) {
            Chain chain(factor, channels);
            const std::vector<std::vector<double>> out =
                chain.processBlocks({signals.begin(), signals.begin() + channels}, blockLengths);
            for (int32 c = 0; c < channels; ++c)
                for (int32 n = 0; n < kLength; ++n)
                    ASSERT_EQ(out[c][n], expected[c][n]) << "sample " << n << " of channel " << c << " of " << channels
                                                         << ", blocks from " << blockLengths[0];
        }
    }
}

// The first channel must equal a mono chain exactly, whatever runs beside it. The second carries
// -3 times the signal, and as multiplying by 3 rounds, it is compared with a tolerance.
TEST(Oversampling, ChannelsOfOneFrameAreIndependent)
{
    constexpr double kGains[] = {1.0, -3.0};
    Chain chain(4, 2);
    Chain reference(4);
    std::vector<std::vector<double>> inputs(2);
    std::vector<double> signal;
    for (int32 n = 0; n < 200; ++n) {
        signal.push_back(std::sin(0.05 * n));
        for (int32 c = 0; c < 2; ++c)
            inputs[c].push_back(kGains[c] * signal.back());
    }
    const std::vector<std::vector<double>> out = chain.processBlocks(inputs, {13});
    const std::vector<double> expected = reference.processBlocks({signal}, {13})[0];
    for (int32 n = 0; n < 200; ++n) {
        ASSERT_EQ(out[0][n], expected[n]);
        ASSERT_NEAR(out[1][n], -3.0 * expected[n], 1e-12);
    }
}

namespace {

// The decimation and the interpolation of one set against the SSE2 set, on the same values.
void expectKernelsMatchSse2(const OversamplingKernels& set, int32 factor)
{
    const OversamplingKernels& sse2 = OversamplingKernels::sse2();
    constexpr int32 kPlaneLength = OversamplingKernels::kPlaneHistory + 32;
    constexpr int32 kChannels = 2;
    // Sized for the largest factor, so that smaller factors use the front part.
    std::vector<double> values(kChannels * kMaxOversampling * kPlaneLength);
    // The values change sign and grow, so a different order of additions would show in the last
    // bits.
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = std::sin(1.3 * i) * std::exp(0.01 * i);
    std::vector<double> kernel(std::max(kDecimationKernelSize, kInterpolationKernelSize));
    for (size_t i = 0; i < kernel.size(); ++i)
        kernel[i] = std::cos(0.37 * i) / (1.0 + i);
    const double* planes[kChannels * kMaxOversampling];
    for (int32 i = 0; i < kChannels * factor; ++i)
        planes[i] = values.data() + i * kPlaneLength + OversamplingKernels::kPlaneHistory;
    for (int32 channels = 1; channels <= kChannels; ++channels) {
        double wide[kChannels][32];
        double narrow[kChannels][32];
        double* wideOutputs[kChannels] = {wide[0], wide[1]};
        double* narrowOutputs[kChannels] = {narrow[0], narrow[1]};
        set.decimate(planes, channels, factor, 32, kernel.data(), wideOutputs);
        sse2.decimate(planes, channels, factor, 32, kernel.data(), narrowOutputs);
        for (int32 c = 0; c < channels; ++c)
            EXPECT_EQ(std::memcmp(wide[c], narrow[c], sizeof(wide[c])), 0) << "channel " << c << " of " << channels;
    }
    double wideBlock[kMaxOversampling][32];
    double narrowBlock[kMaxOversampling][32];
    double* wideRows[kMaxOversampling] = {wideBlock[0], wideBlock[1], wideBlock[2], wideBlock[3]};
    double* narrowRows[kMaxOversampling] = {narrowBlock[0], narrowBlock[1], narrowBlock[2], narrowBlock[3]};
    // The offset of 40 leaves earlier values in front of the block; the first output reaches back
    // 32 inputs, to element 8.
    set.interpolateBlock(values.data() + 40, kernel.data(), factor, 32, wideRows);
    sse2.interpolateBlock(values.data() + 40, kernel.data(), factor, 32, narrowRows);
    // The rows from `factor` on are not filled and stay out of the comparison.
    for (int32 p = 0; p < factor; ++p)
        EXPECT_EQ(std::memcmp(wideBlock[p], narrowBlock[p], sizeof(wideBlock[p])), 0) << "phase " << p;
}

} // namespace

// Where the processor runs AVX2 or AVX-512, their kernels give bit for bit what the SSE2 kernels
// give.
TEST_P(Factors, WiderKernelsMatchTheSse2Kernels)
{
    // A null set means that the processor lacks these instructions; it is passed over and the test
    // still succeeds.
    for (const OversamplingKernels* set : {OversamplingKernels::avx2(), OversamplingKernels::avx512()})
        if (set)
            expectKernelsMatchSse2(*set, GetParam());
}

// These are the factors that oversamplingFactorFor gives for the sample rates tested above.
INSTANTIATE_TEST_SUITE_P(OneTwoFour, Factors, ::testing::Values(1, 2, 4));

// Rebuilds the choice from OSKEL_SIMD. "sse2" leads straight to SSE2, "avx2" rules out AVX-512,
// and an unset or other value leaves the widest set available. An AVX2 or AVX-512 set that is null
// falls back to the next narrower one.
TEST(OversamplingKernels, TheProcessRunsTheWidestSetUnlessOneIsForced)
{
    const char* choice = std::getenv("OSKEL_SIMD");
    const std::string forced = choice ? choice : "";
    const OversamplingKernels* expected = forced == "sse2" || forced == "avx2" ? nullptr : OversamplingKernels::avx512();
    if (!expected && forced != "sse2")
        expected = OversamplingKernels::avx2();
    if (!expected)
        expected = &OversamplingKernels::sse2();
    // The addresses are compared, so the choice has to be the shared set itself and not a copy of
    // it.
    EXPECT_EQ(&OversamplingKernels::forThisProcess(), expected);
}

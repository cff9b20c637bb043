#include "core/dsp/DelayBuffer.h"
#include "core/dsp/DspMath.h"
#include "core/dsp/ResamplerDesign.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

using namespace TarnLib;
using Steinberg::int32;

namespace {

// One channel of the products' chain: interpolation, the oversampled stages (here none) and
// decimation, with the kernels and histories sized as the products size them.
class Chain
{
public:
    explicit Chain(int32 factor)
    : factor(factor), interpolationHistory(1, kInterpolationHistoryLength),
      decimationHistory(1, decimationTapsFor(factor))
    {
        designResamplingKernels(interpolationKernel, decimationKernel, factor);
    }

    double process(double x)
    {
        double phases[kMaxOversampling];
        interpolationHistory.interpolate(0, x, interpolationKernel, factor, phases);
        double y = 0.0;
        decimationHistory.decimate(1, phases, kMaxOversampling, decimationKernel, factor, &y);
        return y;
    }

    const int32 factor;
    double interpolationKernel[kInterpolationKernelSize] = {};
    double decimationKernel[kDecimationKernelSize] = {};
    DelayBuffer interpolationHistory;
    DelayBuffer decimationHistory;
};

std::vector<double> impulseResponse(int32 factor, int32 count)
{
    Chain chain(factor);
    std::vector<double> out;
    for (int32 n = 0; n < count; ++n)
        out.push_back(chain.process(n == 0 ? 1.0 : 0.0));
    return out;
}

class Factors : public ::testing::TestWithParam<int32>
{
};

} // namespace

TEST(Oversampling, FactorFollowsTheSampleRate)
{
    const struct
    {
        double sampleRate;
        int32 factor;
    } cases[] = {{22050, 4}, {44100, 4}, {48000, 4}, {49999.9, 4}, {50000, 2}, {88200, 2},
                 {96000, 2}, {99999.9, 2}, {100000, 1}, {176400, 1}, {192000, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(oversamplingFactorFor(c.sampleRate), c.factor) << c.sampleRate;
}

TEST(ResamplerWindow, IsZeroOutsideAndOneAtTheCentre)
{
    for (int32 length : {3, 33, 65, 129})
    {
        EXPECT_EQ(resamplerWindow(-0.5, length), 0.0);
        EXPECT_EQ(resamplerWindow(length - 0.5, length), 0.0);
        EXPECT_EQ(resamplerWindow((length - 1) / 2.0, length), 1.0);
        EXPECT_GT(resamplerWindow(0.0, length), 0.0);
        for (int32 n = 0; n < length; ++n)
            EXPECT_NEAR(resamplerWindow(n, length), resamplerWindow(length - 1 - n, length), 1e-12);
    }
    for (int32 length : {1, 2})
        for (double n = 0.0; n <= length - 1; n += 0.25)
            EXPECT_EQ(resamplerWindow(n, length), 1.0) << "length " << length << " n " << n;
}

TEST(ResamplerWindow, SideLobesStayAtTheirLevel)
{
    // The window's N-point spectrum is flat at the side-lobe ratio outside its main lobe.
    const int32 length = 65;
    const double ratio = std::pow(10.0, -72.0 / 20.0);
    const double x0 = std::cosh(std::acosh(1.0 / ratio) / (length - 1));
    std::vector<double> window;
    for (int32 n = 0; n < length; ++n)
        window.push_back(resamplerWindow(n, length));
    double dc = 0.0;
    for (double w : window)
        dc += w;
    for (int32 k = 1; k < length; ++k)
    {
        if (std::fabs(x0 * std::cos(kPi * k / length)) > 1.0)
            continue; // main lobe
        std::complex<double> bin;
        for (int32 n = 0; n < length; ++n)
            bin += window[n] * std::polar(1.0, -kTwoPi * k * n / length);
        EXPECT_LE(std::abs(bin) / dc, ratio * 1.0001) << "bin " << k;
    }
}

TEST(ResamplerKernels, FactorOneIsAUnitImpulseAtTheCentre)
{
    double interpolation[kInterpolationKernelSize] = {};
    double decimation[kDecimationKernelSize] = {};
    designResamplingKernels(interpolation, decimation, 1);
    for (int32 k = 0; k < kInterpolationTaps; ++k)
    {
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
    for (int32 p = 0; p < factor; ++p)
    {
        double rowSum = 0.0;
        for (int32 k = 0; k < kInterpolationTaps; ++k)
            rowSum += interpolation[p * kInterpolationTaps + k];
        EXPECT_NEAR(rowSum, 1.0, 1e-4) << "row " << p;
        if (p > 0)
        {
            EXPECT_EQ(interpolation[p * kInterpolationTaps + kInterpolationTaps - 1], 0.0) << "row " << p;
        }
    }
    for (int32 j = 0; j < decimationTapsFor(factor); ++j)
        EXPECT_NEAR(decimation[j], decimation[decimationTapsFor(factor) - 1 - j], 1e-15) << j;
}

TEST_P(Factors, ChainDelaysAnImpulseByExactly32Samples)
{
    const int32 factor = GetParam();
    const std::vector<double> out = impulseResponse(factor, 2 * kOversamplingLatency + 1);
    int32 peak = 0;
    for (int32 n = 1; n < static_cast<int32>(out.size()); ++n)
        if (std::fabs(out[n]) > std::fabs(out[peak]))
            peak = n;
    EXPECT_EQ(peak, kOversamplingLatency);
    // The decimation cutoff (0.95 of the base Nyquist) sets the height of the peak.
    EXPECT_NEAR(out[kOversamplingLatency], factor == 1 ? 1.0 : 0.95, 0.02);
    if (factor == 1)
    {
        for (int32 n = 0; n < static_cast<int32>(out.size()); ++n)
            EXPECT_NEAR(out[n], n == kOversamplingLatency ? 1.0 : 0.0, 1e-12) << n;
    }

    DelayBuffer dryDelay(1, kOversamplingLatency);
    for (int32 n = 0; n <= kOversamplingLatency; ++n)
        EXPECT_EQ(dryDelay.exchange(0, n == 0 ? 1.0 : 0.0), n == kOversamplingLatency ? 1.0 : 0.0);
}

TEST_P(Factors, ChainPassesALowToneAlignedWithTheDryPath)
{
    const int32 factor = GetParam();
    Chain chain(factor);
    DelayBuffer dryDelay(1, kOversamplingLatency);
    const double w = kTwoPi * 1000.0 / 48000.0;
    for (int32 n = 0; n < 2000; ++n)
    {
        const double x = std::sin(w * n);
        const double dry = dryDelay.exchange(0, x);
        const double wet = chain.process(x);
        if (n >= 4 * kOversamplingLatency)
        {
            ASSERT_NEAR(wet, dry, 2e-4) << "sample " << n;
        }
    }
}

TEST_P(Factors, SumsFollowTheHistoryOrder)
{
    // Reference: plain lists of past values. Interpolation phase p sums taps[p][k] * x[n - k]
    // over k = 0 .. 32; decimation, before its pushes, sums kernel[j] * d[j] with d[0] the value
    // stored N pushes ago and d[j] the value stored j pushes ago.
    const int32 factor = GetParam();
    Chain chain(factor);
    const int32 taps = decimationTapsFor(factor);
    std::vector<double> inputs;
    std::vector<double> pushed(taps, 0.0);
    for (int32 n = 0; n < 300; ++n)
    {
        const double x = std::sin(0.7 * n) + 0.001 * n;
        inputs.insert(inputs.begin(), x);
        double expectedPhases[kMaxOversampling];
        for (int32 p = 0; p < factor; ++p)
        {
            double sum = 0.0;
            for (int32 k = 0; k < kInterpolationTaps; ++k)
                sum += chain.interpolationKernel[p * kInterpolationTaps + k] *
                       (k < static_cast<int32>(inputs.size()) ? inputs[k] : 0.0);
            expectedPhases[p] = sum;
        }
        double expected = 0.0;
        for (int32 j = 0; j < taps; ++j)
            expected += chain.decimationKernel[j] * pushed[j == 0 ? taps - 1 : j - 1];
        for (int32 p = 0; p < factor; ++p)
        {
            pushed.insert(pushed.begin(), expectedPhases[p]);
            pushed.pop_back();
        }
        ASSERT_EQ(chain.process(x), expected) << "sample " << n;
    }
}

TEST(Oversampling, ChannelsOfOneHistoryAreIndependent)
{
    double interpolation[kInterpolationKernelSize] = {};
    double decimation[kDecimationKernelSize] = {};
    designResamplingKernels(interpolation, decimation, 4);
    // Three channels: a pair summed side by side and one summed alone, each as a single chain.
    constexpr double kGains[] = {1.0, -3.0, 0.5};
    DelayBuffer up(3, kInterpolationHistoryLength);
    DelayBuffer down(3, decimationTapsFor(4));
    Chain reference(4);
    for (int32 n = 0; n < 200; ++n)
    {
        const double x = std::sin(0.05 * n);
        double phases[3][kMaxOversampling];
        for (int32 c = 0; c < 3; ++c)
            up.interpolate(c, kGains[c] * x, interpolation, 4, phases[c]);
        double outputs[3];
        down.decimate(3, phases[0], kMaxOversampling, decimation, 4, outputs);
        const double expected = reference.process(x);
        ASSERT_EQ(outputs[0], expected);
        ASSERT_NEAR(outputs[1], -3.0 * expected, 1e-12);
        ASSERT_NEAR(outputs[2], 0.5 * expected, 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(OneTwoFour, Factors, ::testing::Values(1, 2, 4));

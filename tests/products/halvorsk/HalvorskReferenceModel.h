#pragma once

#include "pluginterfaces/vst/vsttypes.h"

#include <array>
#include <cstddef>
#include <deque>
#include <map>
#include <vector>

namespace HalvorskTest {

// A plain scalar model of what OSKEL HALVORSK does to the sound, written apart from the product's
// code and sharing nothing with it but the generated valve and output curves: its own filter
// designs, resampling kernels, tapers and tables. It is kept readable rather than fast: every
// stage is written out in the order in which the signal passes through it, in 64-bit arithmetic.
//
// It models one effect instance from setupProcessing and setActive on: parameter values (as the
// host sets them, normalised), the smoothed targets, the oversampled valve stage, the meters and
// the "GR Meter" point of each block.
class HalvorskReferenceModel
{
public:
    static constexpr int kMaxChannels = 2;
    // Samples of one or two channels, one vector per channel.
    using Channels = std::vector<std::vector<double>>;

    // Every parameter at its default, not bypassed.
    HalvorskReferenceModel();

    // A host's parameter change ('MByp' is the master bypass); lists are quantised to their steps.
    void setNormalized(Steinberg::Vst::ParamID id, double normalized);
    double getNormalized(Steinberg::Vst::ParamID id) const { return values.at(id); }
    // setupProcessing at `sampleRate` followed by setActive.
    void start(double sampleRate);
    // setActive: every value mapped again, the glides finished, the signal path silent.
    void activate();

    // One block of equally long channels; `outputs` receives as many.
    void process(const Channels& inputs, Channels& outputs);

    // The "GR Meter" point that the last block reported.
    double gainReductionPoint() const { return reportedGainReduction; }
    // The VU level that the 5 ms timer publishes as the needle ("VU Meter").
    double needle() const { return bypassed ? 0.0 : vuLevel; }
    double getVuLevel() const { return vuLevel; }
    double getControlVoltage() const { return Vc; }
    int getOversamplingFactor() const { return L; }

private:
    // A coefficient record b0, b1, a1, b2, a2, as the filters of this product store them.
    using Record = std::array<double, 5>;

    // Filter design.
    static Record highPassFirstOrder(double sampleRate, double frequency, double gain);
    static Record secondOrder(bool highPass, double sampleRate, double frequency, double q, double gain);
    static Record bilinear(double sampleRate, double frequency, const double* N, const double* D);
    static double section(const double* c, double x, double* s);
    static double firstOrderSection(const double* c, double x, double& s);

    // Resampling kernels.
    static double window(double n, int length);
    static double sinc(double x);
    void designKernels();

    // Mapping of one parameter into the targets and coefficients.
    void map(Steinberg::Vst::ParamID id);
    void mapTravel();
    void mapCompressor();
    void mapLowShelf();
    void mapHighShelf();
    void mapTiming();
    double plain(Steinberg::Vst::ParamID id, double minimum, double maximum) const;
    double fsL() const { return fs * L; }

    // One sample of each path.
    void smooth();
    void bypassSample(const Channels& in, Channels& out, std::size_t n);
    double processSample(const Channels& in, Channels& out, std::size_t n);
    double delayDry(int ch, double x);
    void interpolate(int ch, double x, double* u);
    double decimate(int ch, const double* v);

    std::map<Steinberg::Vst::ParamID, double> values;
    bool bypassed {false};

    double fs {44100.0};
    int L {4};
    double smoothing {0.0};
    std::array<double, 28> current {};
    std::array<double, 28> target {};

    // Kernels: L rows of 33 interpolation taps, 32 L + 1 decimation taps.
    std::vector<std::vector<double>> interpolationRows;
    std::vector<double> decimationKernel;
    // Histories, newest first.
    std::deque<double> interpolationHistory[kMaxChannels];
    std::deque<double> decimationHistory[kMaxChannels];
    std::deque<double> dryHistory[kMaxChannels];

    Record inputHighPass {};
    Record plateHighPass {};
    Record outputHighPass {};
    double inputHighPassState[kMaxChannels][2] {};
    double k {0.0}; // valve stage smoothing
    double A[kMaxChannels] {};
    double B[kMaxChannels] {};
    double plateStateA[kMaxChannels] {};
    double plateStateB[kMaxChannels] {};
    double sideChainStateA {0.0};
    double sideChainStateB {0.0};
    double attack {0.0};
    double release {0.0};
    double Vc {0.0};
    double networkStateA[kMaxChannels][2] {};
    double networkStateB[kMaxChannels][2] {};
    double outputHighPassState[kMaxChannels] {};
    double travelState[kMaxChannels][2] {};
    int meterMode {1};
    double vuCoefficient {0.0};
    double vuLevel {0.674};
    double reportedGainReduction {0.0};
};

} // namespace HalvorskTest

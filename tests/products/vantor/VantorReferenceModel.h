#pragma once

#include "pluginterfaces/vst/vsttypes.h"

#include <map>
#include <vector>

namespace TarnTest {

// An independent, plain and slow model of what OSKEL VANTOR does to its audio: the parameter
// mapping, the set-up, the reset and the per-sample processing of the compressor, its meters and
// its gain-reduction report, written in 64-bit arithmetic straight from the product's description.
// It designs its own filters and resampling kernels and keeps its own histories; only the two
// generated transfer curves are shared with the product. The tests compare the product with it
// sample by sample.
class VantorReferenceModel
{
public:
    // A model set up at `sampleRate` for `numChannels` (1 or 2) processed channels, reset as by
    // an activation. `underVst2` stands for a host that loads the product through its VST2 entry.
    VantorReferenceModel(double sampleRate, int numChannels, bool underVst2 = false);

    // A host's change of a parameter, "MByp" included, as a normalised value; stepped parameters
    // take their steps. Everything the processing reads is derived afresh.
    void setParameter(Steinberg::Vst::ParamID id, double normalized);
    // The reset of an activation: the glides snap to their targets, every history and state is
    // cleared and the valve stage is placed at its operating point.
    void activate();

    // Processes one block of `numSamples` samples: inputs[c] and keys[c] for c < numChannels,
    // written to outputs[c]. Returns the block's gain-reduction report ("MtGR").
    double process(const double* const* inputs, const double* const* keys, double* const* outputs, int numSamples);

    // The needle level that the processing leaves (0 to 1).
    double vuLevel() const { return needle.position; }
    // The "VU Meter" value that the meter timer publishes for the current needle level.
    double needleValue() const;

private:
    // Slots of the smoothed values; a section takes five slots (b0, b1, a1, b2, a2).
    enum Slot
    {
        kPower = 0,
        kSidechainDrive = 1,
        kShapeSection = 2,
        kLink = 7,
        kTorque = 8,
        kListen = 9,
        kDensity = 10,
        kExternalKey = 11,
        kEmphasisSection = 12,
        kDeemphasisSection = 17,
        kMix = 22,
        kOutputGain = 23,
        kSlots = 24
    };

    struct Needle
    {
        double velocity {0.0};
        double position {0.0};
    };

    // Per-channel memory of the signal path.
    struct Channel
    {
        std::vector<double> dryHistory;         // the last 32 inputs, oldest first
        std::vector<double> interpolationInput; // the last 33 transformer outputs, newest first
        std::vector<double> interpolationKey;   // the last 33 key samples, newest first
        std::vector<double> decimationInput;    // the last 32F + 1 oversampled outputs, newest first
        double flux {0.0};
        double transformer[2] {};
        double emphasis {0.0};
        double grid {0.0};
        double cathode {0.0};
        double coupling {0.0};
        double deemphasis {0.0};
        double shape {0.0};
        double detectorFilter {0.0};
        double envelopeA {0.0};
        double envelopeB {0.0};
    };

    double normalizedOf(Steinberg::Vst::ParamID id) const { return values.at(id); }
    double plainOf(Steinberg::Vst::ParamID id) const;
    void deriveTargets();
    void deriveDetector();
    double oversampledRate() const { return factor * sampleRate; }
    void findOperatingPoint();
    void glide();
    void moveNeedle(double drive);

    double sampleRate;
    int numChannels;
    bool underVst2;
    int factor;
    std::map<Steinberg::Vst::ParamID, double> values;

    // Fixed at the set-up.
    std::vector<double> interpolationKernel; // factor rows of 33 taps
    std::vector<double> decimationKernel;    // 32 * factor + 1 taps
    double smoothCoefficient;
    double transformerFilter[5];
    double fluxLeak;
    double fluxGain;
    double detectorFilter[5];
    double gridCoefficient;
    double cathodeCoefficient;
    double couplingFilter[5];
    double needleRate;
    double meterScale;

    // Derived from the parameters.
    double target[kSlots] {};
    double current[kSlots] {};
    double attackA {0.0}, attackB {0.0}, releaseA {0.0}, releaseB {0.0};
    int meterMode {1};

    // State.
    std::vector<Channel> channels;
    double restPlate {0.0};
    double restCathode {0.0};
    Needle needle;
};

} // namespace TarnTest

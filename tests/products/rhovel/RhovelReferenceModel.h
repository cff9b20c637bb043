#pragma once

#include "pluginterfaces/vst/vsttypes.h"

#include <cstddef>
#include <map>
#include <vector>

namespace TarnTest {

// A plain, slow, independent reading of the OSKEL RHOVEL tape machine in 64-bit arithmetic: the
// parameter mapping, its own filter designs and resampling kernels, and the per-sample tape DSP
// step by step, so that the effect's output can be checked sample by sample. It behaves like an
// effect after setupProcessing and setActive at one sample rate; `set` is the host's parameter
// change, `process` one audio block. The noise generator is the model's own copy of the
// process-wide noise word, started from a given seed.
class RhovelReferenceModel
{
public:
    using Channels = std::vector<std::vector<double>>;

    // Slots of the smoothed values, and the number of them.
    enum Slot
    {
        kLowCut = 0,
        kHighCut = 5,
        kHiss = 10,
        kTapeEq = 20,
        kWowFreq = 50,
        kFlutterFreq1 = 51,
        kFlutterFreq2 = 52,
        kDrive = 53,
        kAgeFeedback = 54,
        kAgeGain = 55,
        kAgeSlew = 56,
        kWowDepth = 57,
        kFlutterDepth = 58,
        kNoiseGain = 59,
        kPower = 60,
        kMix = 61,
        kLevel = 62,
        kSlotCount = 63
    };
    // The section types the tape machine designs.
    enum SectionType
    {
        kHighShelf1 = 3,
        kLowPass = 5,
        kHighPass = 6,
        kPeak = 12
    };

    RhovelReferenceModel(double sampleRate, Steinberg::int32 numChannels, Steinberg::int32 noiseSeed);

    // The host's parameter change (normalised value); stepped parameters are quantised.
    void set(Steinberg::Vst::ParamID id, double normalized);
    // Activation: settled smoothing, oscillators at time 0, every state and history silent.
    void restart();
    // One audio block; every channel of `input` has the same length.
    Channels process(const Channels& input);

    double target(Steinberg::int32 slot) const { return smoothTarget[size_t(slot)]; }
    double current(Steinberg::int32 slot) const { return smoothCurrent[size_t(slot)]; }
    Steinberg::int32 noiseWord() const { return static_cast<Steinberg::int32>(noise); }
    // How many crackles the noise has made so far.
    Steinberg::int32 crackleCount() const { return crackles; }
    Steinberg::int32 oversamplingFactor() const { return factor; }
    double normalized(Steinberg::Vst::ParamID id) const { return values.at(id); }

    // One draw of a noise generator started from `word`, which it advances.
    static double nextNoise(Steinberg::uint32& word);
    // The tape saturator.
    static double saturate(double x);
    // The five coefficients b0, b1, a1, b2, a2 of one section.
    static std::vector<double> designSection(SectionType type, double sampleRate, double frequency, double q,
                                             double gain);
    // The plain value of a parameter at a normalised value.
    static double plain(Steinberg::Vst::ParamID id, double normalized);

private:
    // A ring of the last `size` values written; ago(0) is the newest.
    class History
    {
    public:
        explicit History(size_t size) : values(size, 0.0) {}
        void write(double x);
        double ago(size_t k) const { return values[(newest + values.size() - k) % values.size()]; }
        size_t size() const { return values.size(); }

    private:
        std::vector<double> values;
        size_t newest {0};
    };
    struct Oscillator
    {
        double time {0.0};
        double increment {0.0};
        double period {1.0};
        double frequency {1.0};
        double sine(); // the sine at the current time, then one sample on
    };
    struct ChannelState
    {
        ChannelState(size_t decimationLength, size_t modulationLength);
        History dry {32};
        History interpolation {33};
        History decimation;
        History modulation;
        double sections[8][2] {}; // low cut, high cut, tape EQ 1 to 6
        double hiss {0.0};
        double age {0.0};
        double slew {0.0};
    };

    void mapAll();
    void designInto(Steinberg::int32 slot, SectionType type, double sampleRate, double frequency, double q,
                    double gain);
    void processOffSample(const Channels& input, Channels& output, size_t n);
    void processOnSample(const Channels& input, Channels& output, size_t n);
    void smooth();
    std::vector<double> interpolate(ChannelState& state, double x) const;
    double decimate(ChannelState& state, const std::vector<double>& w) const;
    double tapeSample(ChannelState& state, double u, double wowDepth, double flutterDepth, double humValue);
    static double section(const double* coefficients, double in, double* s);

    double fs;
    Steinberg::int32 factor;
    double fo;
    Steinberg::int32 numChannels;
    Steinberg::uint32 noise;
    Steinberg::int32 crackles {0};
    std::map<Steinberg::Vst::ParamID, double> values;
    bool bypass {false};
    std::vector<double> smoothTarget;
    std::vector<double> smoothCurrent;
    double smoothCoef;
    std::vector<double> interpolationKernel; // factor rows of 33 taps
    std::vector<double> decimationKernel;    // 32 * factor + 1 taps
    double modulationLength;
    double ageCoef;
    Oscillator wow, flutter1, flutter2, hum;
    std::vector<ChannelState> channels;
};

} // namespace TarnTest

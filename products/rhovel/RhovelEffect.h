#pragma once

#include "core/dsp/DelayBuffer.h"
#include "core/dsp/OversamplingFrame.h"
#include "core/dsp/ResamplerDesign.h"
#include "core/family/OskelProduct.h"
#include "core/family/OwnedBuffer.h"
#include "core/dsp/ChannelLanes.h"
#include "products/rhovel/TapeOscillator.h"

namespace TarnLib {

class TapeNoise;

// OSKEL RHOVEL: a tape machine. Hiss, crackle and mains hum are added to the input, which is then
// oversampled through a wow-and-flutter modulated delay, the tape equaliser of the chosen tape
// speed, the "Dirt" drive into a soft saturator with the "Age" feedback and slew limiter, and
// the low and high cut, before decimation, mix, level and the power crossfade against the
// delayed dry signal.
class RhovelEffect : public OskelProduct<RhovelEffect>
{
public:
    // Parameter identifiers of OSKEL RHOVEL, in registration order.
    enum ParameterId : Steinberg::Vst::ParamID
    {
        kWowDepthId = 'WowP',
        kWowSpeedId = 'WwSp',
        kFlutterDepthId = 'Fltt',
        kFlutterSpeedId = 'FlSp',
        kDirtId = 'Dirt',
        kAgeId = 'AgeP',
        kNoiseId = 'Nois',
        kLowCutFreqId = 'LoCt',
        kLowCutQId = 'LoCQ',
        kHighCutFreqId = 'HiCt',
        kHighCutQId = 'HiCQ',
        kMixId = 'MixP',
        kLevelId = 'Levl',
        kTapeSpeedId = 'TpSp'
    };
    // Slots of the smoothed values (targets and currents); a filter takes five slots
    // b0, b1, a1, b2, a2.
    enum Smoothed
    {
        kLowCut = 0,
        kHighCut = 5,
        kHiss = 10,
        kTapeEq = 20, // six sections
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
        kSmoothedCount = 63
    };
    // Sections of filterState.
    enum Section
    {
        kLowCutSection = 0,
        kHighCutSection = 1,
        kTapeEqSection = 2, // six sections
        kSectionCount = 8
    };
    static constexpr Steinberg::int32 kMaxChannels = 2;
    static constexpr Steinberg::int32 kHistoryChannels = 8;
    static constexpr Steinberg::int32 kLatency = kOversamplingLatency;
    // The saturator's bias, 10^(-53.75 / 20).
    static constexpr double kSaturatorBias = 0.002053525026457146;

    // Created with the null-terminated factory-preset list that the family layer offers as programs.
    using OskelProduct::OskelProduct;

    //---IAudioProcessor
    Steinberg::uint32 PLUGIN_API getLatencySamples() SMTG_OVERRIDE { return kLatency; }
    Steinberg::tresult PLUGIN_API setupProcessing(Steinberg::Vst::ProcessSetup& setup) SMTG_OVERRIDE;

    // The host transport played or recorded in the last block that carried a process context.
    bool isTransportRunning() const { return transportRunning; }

    // Read access to the DSP state, for the editor and for tests.
    Steinberg::int32 getOversamplingFactor() const { return oversampling; }
    double getTarget(Steinberg::int32 slot) const { return smoothTarget[slot]; }
    double getCurrent(Steinberg::int32 slot) const { return smoothCurrent[slot]; }
    Steinberg::int32 getSmoothedValueCount() const { return smoothCount; }
    double getSmoothingCoefficient() const { return smoothCoef; }
    double getModulationLength() const { return modulationLength; }
    const DelayBuffer* getModulationDelay() const { return modulationDelay; }
    double getAgeCoefficient() const { return ageCoef; }
    const TapeOscillator& getWow() const { return wow; }
    const TapeOscillator& getFlutter1() const { return flutter1; }
    const TapeOscillator& getFlutter2() const { return flutter2; }
    const TapeOscillator& getHum() const { return hum; }

private:
    void addParameters() SMTG_OVERRIDE;
    double oversampledRate() const { return getSampleRate() * oversampling; }

    // Mapping of each parameter to the targets.
    void mapParameter(Steinberg::Vst::ParamID id) SMTG_OVERRIDE;
    void mapPower();
    void mapDirt();
    void mapAge();
    void mapLowCut();
    void mapHighCut();
    void mapTapeSpeed();

    void createHistories();
    // Processing from rest, on activation.
    void resetState();

    // One block of either sample size, as handed over by OskelProduct.
    friend class OskelProduct<RhovelEffect>;
    template <typename Sample>
    void processBlock(Steinberg::Vst::ProcessData& data, Sample** inputs, Sample** outputs,
                      Steinberg::int32 numSamples);
    template <typename Sample>
    void processOff(Sample** inputs, Sample** outputs, Steinberg::int32 channels, Steinberg::int32 numSamples);
    template <typename Sample>
    void processOn(Sample** inputs, Sample** outputs, Steinberg::int32 channels, Steinberg::int32 numSamples);
    // Samples start .. start + count - 1, count at most the frame's block.
    template <typename Sample>
    void processFrame(Sample** inputs, Sample** outputs, Steinberg::int32 channels, Steinberg::int32 start,
                      Steinberg::int32 count, TapeNoise& noise);

    // What the tape takes of one base-rate sample.
    struct TapeSample
    {
        DoublePair current[kSmoothedCount]; // the smoothed values, in both lanes
        double humValue;
        Steinberg::int32 readIndex; // of the modulated delay
        double fraction;
    };
    // The oversampled tape over the block's samples 0 .. count - 1 of 1 or 2 channels: the frame's
    // interpolated values through the modulated delay and tapeStep() into the frame's store.
    // With `sharedCurrent` every sample takes the smoothed values of the first. The same loop,
    // compiled for SSE2 and for AVX2 (which forms the same values with fewer instructions); the
    // AVX2 encoding runs wherever the oversampling kernels are wider than SSE2.
    void runTapeSse2(const TapeSample* samples, bool sharedCurrent, Steinberg::int32 channels, Steinberg::int32 count);
    void runTapeAvx2(const TapeSample* samples, bool sharedCurrent, Steinberg::int32 channels, Steinberg::int32 count);
    __attribute__((always_inline)) void runTape(const TapeSample* samples, bool sharedCurrent,
                                                Steinberg::int32 channels, Steinberg::int32 count);

    // The tape's recursion states of both channels side by side, taken from the members for a
    // block and handed back after it.
    struct TapeRecursions
    {
        DoublePair filters[kSectionCount][2];
        DoublePair age;
        DoublePair slew;
    };
    // The smoothed values in both lanes.
    void broadcastCurrent(DoublePair* current) const;
    TapeRecursions loadTapeRecursions(Steinberg::int32 channels) const;
    void storeTapeRecursions(const TapeRecursions& recursions, Steinberg::int32 channels);
    // The oversampled steps of both channels from the modulated delay's output: the tape
    // equaliser, the drive into the saturator with the age feedback, the slew limiter and the two
    // cuts. `current` holds the step's smoothed values in both lanes. The slew limiter of a step
    // runs kSlewLag steps later than its age stage, its saturator beside the age stage's of that
    // later step, so that the two recursions advance together instead of one after the other.
    static constexpr Steinberg::int32 kSlewLag = 2;
    // A step whose age stage has run and whose slew limiter waits.
    struct PendingSlew
    {
        DoublePair target; // the age stage's output times kAgeGain over kDrive
        const DoublePair* current;
        Steinberg::int32 n; // the step's sample and phase
        Steinberg::int32 phase;
    };
    __attribute__((always_inline)) static DoublePair tapeEqualiser(const DoublePair* current, DoublePair x,
                                                                   TapeRecursions& r);
    // The saturator's input of the drive and age feedback, and of the slew limiter.
    __attribute__((always_inline)) static DoublePair ageInput(const DoublePair* current, DoublePair v, double humValue,
                                                              const TapeRecursions& r);
    __attribute__((always_inline)) static DoublePair slewInput(const PendingSlew& step, const TapeRecursions& r);
    // The age stage from its saturator's output: moves the age feedback on and returns the step's
    // slew limiter, pending.
    __attribute__((always_inline)) PendingSlew ageStep(const DoublePair* current, DoublePair saturated,
                                                       Steinberg::int32 n, Steinberg::int32 phase,
                                                       TapeRecursions& r) const;
    // The slew limiter from its saturator's output, then the two cuts: the step's output.
    __attribute__((always_inline)) static DoublePair slewStep(const PendingSlew& step, DoublePair saturated,
                                                              TapeRecursions& r);

    // DSP state.
    bool transportRunning {false};
    Steinberg::int32 oversampling {kMaxOversampling};
    OwnedBuffer<OversamplingFrame> frame;
    double filterState[kSectionCount][kMaxChannels][2] {};
    TapeOscillator hum;
    double hissState[kMaxChannels] {};
    TapeOscillator wow;
    TapeOscillator flutter1;
    TapeOscillator flutter2;
    double modulationLength {0.0};
    OwnedBuffer<DelayBuffer> modulationDelay;
    double ageState[kMaxChannels] {};
    double ageCoef {0.0};
    double slewState[kMaxChannels] {};
    Steinberg::int32 smoothCount {0};
    // The last smoothing step moved no value, and no target has changed since: the steps that
    // follow would move none either.
    bool smoothingSettled {false};
    bool tapeRunsAvx2 {false};
    double smoothCoef {0.0};
    double smoothCurrent[kSmoothedCount] {};
    double smoothTarget[kSmoothedCount] {};
};

} // namespace TarnLib

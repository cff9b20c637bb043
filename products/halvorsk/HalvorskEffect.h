#pragma once

#include "core/dsp/ChannelLanes.h"
#include "core/dsp/OversamplingFrame.h"
#include "core/dsp/ResamplerDesign.h"
#include "core/family/OskelProduct.h"
#include "core/family/OwnedBuffer.h"

#include <atomic>
#include <initializer_list>
#include <type_traits>

namespace TarnLib {

// Parameter identifiers of OSKEL HALVORSK, in registration order.
enum HalvorskParameterId : Steinberg::Vst::ParamID
{
    kDriveId = 'Driv',
    kLowShelfId = 'LoEQ',
    kHighShelfId = 'HiEQ',
    kCompStatusId = 'CpMd',
    kAcThresholdId = 'ACTh',
    kDcThresholdId = 'DCTh',
    kTimingId = 'Tmng',
    kMakeupId = 'MkUp',
    kTravelId = 'Trvl',
    kLevelId = 'Trim',
    kMixId = 'DrWt',
    kMeterModeId = 'Metr'
};

// OSKEL HALVORSK: a push-pull variable-mu valve compressor whose control voltage is charged by a
// side chain from the stage's own plate signals, followed by two passive shelving networks, an
// output stage curve, an output high-pass and the "Travel" low-pass, all at the oversampled rate,
// with mix, output level, a VU meter and a gain-reduction value for the host.
class HalvorskEffect : public OskelProduct<HalvorskEffect>
{
public:
    // Indices of the smoothed values (current and target).
    enum Smoothed
    {
        kPower = 0,
        kDrive = 1,
        kTravelGain = 2,
        kSideChainScale = 3,
        kSideChainOffset = 4,
        kMakeup = 5,
        kSideChainFilter = 6, // five coefficients
        kNetworkB = 11,       // low-shelf network, five coefficients
        kNetworkA = 16,       // high-shelf network, five coefficients
        kTravelLowPass = 21,  // five coefficients
        kLevel = 26,
        kMix = 27,
        kSmoothedCount = 28
    };
    // Indices of the recursive states of each channel's stages (valve half B's state is always
    // half A's negated, see valveHalves).
    enum ChannelState
    {
        kValveAState = 0,
        kOutputHighPassState = 1,
        kTravelStates = 2, // two
        kChannelStateCount = 4
    };
    // Indices of the recursive states that each valve half keeps for each channel: the plate
    // high-pass and the half's shelving network (the high shelf on half A, the low shelf on B).
    enum HalfState
    {
        kPlateState = 0,
        kNetworkStates = 1, // two
        kHalfStateCount = 3
    };
    static constexpr Steinberg::int32 kMaxChannels = 2;
    static constexpr Steinberg::int32 kBufferChannels = 8;
    static constexpr Steinberg::int32 kLatency = kOversamplingLatency;
    // The level constant of the family's compressors: the input is scaled by twice this value,
    // the output by 0.269 over it.
    static constexpr double kLevelScale = 8.70142984443495;
    static constexpr double kOutputBaseGain = 0.269 / kLevelScale;
    // The needle's rest position in "GR" mode (unity gain) and after a reset.
    static constexpr double kRestLevel = 0.674;

    // Created with the null-terminated factory-preset list that the family layer offers as programs.
    using OskelProduct::OskelProduct;

    //---IAudioProcessor
    Steinberg::tresult PLUGIN_API setupProcessing(Steinberg::Vst::ProcessSetup& setup) SMTG_OVERRIDE;
    Steinberg::uint32 PLUGIN_API getLatencySamples() SMTG_OVERRIDE { return kLatency; }

    //---ITarnEffect
    void PLUGIN_API onTimerTick() SMTG_OVERRIDE;

    // Pot positions (0 to 1) of the shelf controls for a normalised value.
    static double lowShelfPosition(Steinberg::Vst::ParamValue n);
    static double highShelfPosition(Steinberg::Vst::ParamValue n);

    // Read access to the DSP state, for the meters and for tests.
    Steinberg::int32 getOversamplingFactor() const { return factor; }
    double getTarget(Steinberg::int32 index) const { return smoothTarget[index]; }
    double getCurrent(Steinberg::int32 index) const { return smoothCurrent[index]; }
    Steinberg::int32 getSmoothedValueCount() const { return smoothCount; }
    double getSmoothingCoefficient() const { return smoothCoef; }
    double getValveSmoothing() const { return valveSmoothing; }
    double getAttackCoefficient() const { return attackCoefficient; }
    double getReleaseCoefficient() const { return releaseCoefficient; }
    double getControlVoltage() const { return controlVoltage; }
    double getValveState(Steinberg::int32 half, Steinberg::int32 channel) const
    {
        return half == 0 ? channelStates[channel][kValveAState] : -channelStates[channel][kValveAState];
    }
    Steinberg::int32 getMeterMode() const { return meterMode; }
    double getVuLevel() const { return vuLevel; }
    double getVuCoefficient() const { return vuCoefficient; }

private:
    void addParameters() SMTG_OVERRIDE;
    double oversampledRate() const { return getSampleRate() * factor; }

    // Mapping of each parameter to the DSP.
    void mapParameter(Steinberg::Vst::ParamID id) SMTG_OVERRIDE;
    void mapPower();
    void mapTravel();
    void mapCompressor();
    void mapLowShelf();
    void mapHighShelf();
    void mapTiming();

    // Set-up and reset.
    void replaceBuffers();
    void designFixedFilters();
    // Processing from rest, on activation.
    void resetState();

    // One block of either sample size, as handed over by OskelProduct.
    friend class OskelProduct<HalvorskEffect>;
    template <typename Sample>
    void processBlock(Steinberg::Vst::ProcessData& data, Sample** inputs, Sample** outputs,
                      Steinberg::int32 numSamples);
    template <typename Sample>
    void bypassSample(Sample** inputs, Sample** outputs, Steinberg::int32 channels, Steinberg::int32 n);
    // The processing path over a block, compiled for the block's channel count and the factor;
    // each returns the valve stage's gain of the last phase of the last sample.
    template <typename Sample>
    double processPath(Sample** inputs, Sample** outputs, Steinberg::int32 channels, Steinberg::int32 numSamples);
    template <typename Sample, Steinberg::int32 C>
    double processPathAtFactor(Sample** inputs, Sample** outputs, Steinberg::int32 numSamples);
    template <typename Sample, Steinberg::int32 C, Steinberg::int32 L>
    double processSamples(Sample** inputs, Sample** outputs, Steinberg::int32 numSamples);
    // Both valve halves' values of a block's C channels side by side, half A's channels before half
    // B's, so that lane h * C + c belongs to half h and channel c: a stereo block's four values in
    // a DoubleQuad, a mono block's two in a DoublePair.
    template <Steinberg::int32 C>
    using ValveHalvesLanes = std::conditional_t<C == 2, DoubleQuad, DoublePair>;
    // The recursive states while a frame runs, in locals that the compiler keeps in registers: the
    // channels side by side, the valve halves' channels side by side, the side chain's halves A
    // and B side by side.
    template <Steinberg::int32 C>
    struct StageStates
    {
        ChannelLanes<C> channel[kChannelStateCount];
        ValveHalvesLanes<C> halves[kHalfStateCount];
        DoublePair sideChain;
        double controlVoltage;
        double gain; // the valve stage's gain at the control voltage
    };
    template <Steinberg::int32 C>
    StageStates<C> loadStageStates() const;
    template <Steinberg::int32 C>
    void storeStageStates(const StageStates<C>& states);
    // What the mix and the meter of one sample take from its smoothed values and its stages.
    struct MixValues
    {
        double power, mix, wetGain, g;
    };
    // Samples start .. start + count - 1, count at most the frame's block: the stages sample by
    // sample, the decimation of the whole block, then the mix and the meter.
    template <typename Sample, Steinberg::int32 C, Steinberg::int32 L>
    double processFrame(Sample** inputs, Sample** outputs, Steinberg::int32 start, Steinberg::int32 count);
    // The input high-pass over the frame's samples, then their interpolation.
    template <typename Sample, Steinberg::int32 C>
    void upsample(Sample** inputs, Steinberg::int32 start, Steinberg::int32 count);
    // The stages of the frame's samples 0 .. count - 1 up to their oversampled outputs, and what
    // each sample's mix and meter take.
    template <Steinberg::int32 C, Steinberg::int32 L>
    void runStages(Steinberg::int32 count, MixValues* values);
    // The stages of one oversampled value: the gain of the variable-mu stage, the valve halves'
    // plate signals for an input already scaled by drive and gain, the side chain that charges the
    // control voltage from them, and the output stage's value. They are inlined into the frame's
    // loop, so that the states stay in registers across the phases.
    [[gnu::always_inline]] inline static double valveGain(double controlVoltage);
    template <Steinberg::int32 C>
    using PlateSignals = ValveHalvesLanes<C>;
    // The smoothed coefficients of one sample's output stage, each in every lane (the networks'
    // in the lanes of their halves): kept for the output stage's pass, which then reads them
    // without spreading them across the lanes.
    template <Steinberg::int32 C>
    struct OutputCoefficients
    {
        ValveHalvesLanes<C> networks[5];
        ChannelLanes<C> travelLowPass[5], makeup;
    };
    template <Steinberg::int32 C>
    OutputCoefficients<C> currentOutputCoefficients() const;
    template <Steinberg::int32 C>
    [[gnu::always_inline]] inline PlateSignals<C> valveHalves(StageStates<C>& states, ChannelLanes<C> in) const;
    // The control voltage after a phase that charges it by `charge`.
    [[gnu::always_inline]] inline double chargedVoltage(double voltage, double charge) const
    {
        return voltage + charge * attackCoefficient - voltage * releaseCoefficient;
    }
    // The control voltage after a phase that charges nothing, and the gain there.
    struct RestingStep
    {
        double voltage, gain;
    };
    [[gnu::always_inline]] inline RestingStep restingStep(double voltage) const;
    template <Steinberg::int32 C>
    [[gnu::always_inline]] inline void chargeControlVoltage(StageStates<C>& states, const PlateSignals<C>& plates,
                                                            double meanScale, const RestingStep& resting) const;
    template <Steinberg::int32 C>
    [[gnu::always_inline]] inline ChannelLanes<C> outputCurve(StageStates<C>& states, const PlateSignals<C>& plates,
                                                              const OutputCoefficients<C>& coefficients) const;
    template <Steinberg::int32 C>
    [[gnu::always_inline]] inline ChannelLanes<C> outputFilters(StageStates<C>& states, ChannelLanes<C> curved,
                                                                const OutputCoefficients<C>& coefficients) const;
    // Where the frame keeps each channel's interpolated values and stored outputs of every phase,
    // found once per frame: the interpolated values of sample n at `phase` and the stored output
    // there.
    template <Steinberg::int32 C, Steinberg::int32 L>
    struct FramePhases
    {
        const double* interpolated[kMaxChannels][L];
        double* stored[kMaxChannels][L];
        ChannelLanes<C> interpolatedLanes(Steinberg::int32 n, Steinberg::int32 phase) const;
        void storeLanes(Steinberg::int32 n, Steinberg::int32 phase, ChannelLanes<C> value) const;
    };
    template <Steinberg::int32 C, Steinberg::int32 L>
    FramePhases<C, L> framePhases() const;
    // Mix, level and power crossfade of the frame's samples against the dry tap, and the meter,
    // whose level stays in a local over the frame and is published at its end.
    template <typename Sample, Steinberg::int32 C>
    void mixFrame(Sample** inputs, Sample** outputs, Steinberg::int32 start, Steinberg::int32 count,
                  const MixValues* values);
    // The crossfade of sample n of the frame, and the peaks of its dry and its output values.
    struct MixPeaks
    {
        double dry, output;
    };
    template <typename Sample, Steinberg::int32 C>
    [[gnu::always_inline]] inline MixPeaks mixSample(Sample** inputs, Sample** outputs, Steinberg::int32 start,
                                                     Steinberg::int32 n, const MixValues& values);
    // Whether the smoothed values stand still: a smoothing step that changes none of them changes
    // none until a target, the current values or the coefficient change.
    bool smoothingAtRest() const { return restVersion == smoothingVersion.load(std::memory_order_acquire); }
    // Notes that the smoothed values stand still from now on if one more step changes none of them.
    void checkSmoothingAtRest();
    // Counts a change of the targets, the current values or the coefficient, which may come from
    // another thread than the processing: a rest noted before it ends with it.
    void noteSmoothingChange() { smoothingVersion.fetch_add(1, std::memory_order_release); }
    // Adds the "GR Meter" point 1 - g (0 while bypassed) to the block's output changes.
    void reportGainReduction(Steinberg::Vst::ProcessData& data, double g);

    Steinberg::int32 factor {kMaxOversampling};
    OwnedBuffer<OversamplingFrame> frame;
    double inputHighPass[5] {1.0, 0.0, 0.0, 0.0, 0.0};
    double inputHighPassState[kMaxChannels][2] {};
    double outputBaseGain {kOutputBaseGain};
    double valveSmoothing {0.0};
    double biasA {0.0};
    double biasB {0.0};
    double plateHighPass[5] {1.0, 0.0, 0.0, 0.0, 0.0};
    double sideChainState[2] {}; // halves A and B
    double attackCoefficient {0.0};
    double releaseCoefficient {0.0};
    double controlVoltage {0.0};
    double channelStates[kMaxChannels][kChannelStateCount] {};
    double halfStates[2][kMaxChannels][kHalfStateCount] {}; // halves A and B
    double outputHighPass[5] {1.0, 0.0, 0.0, 0.0, 0.0};
    Steinberg::int32 meterMode {1};
    bool stagesRunAvx2 {false}; // chosen at set-up, so that no audio block asks the processor
    double vuCoefficient {0.0};
    double meterScale {0.0};
    double vuLevel {0.0};
    Steinberg::int32 smoothCount {0};
    double smoothCoef {0.0};
    double smoothCurrent[kSmoothedCount] {};
    double smoothTarget[kSmoothedCount] {};
    std::atomic<Steinberg::uint32> smoothingVersion {0};
    Steinberg::uint32 restVersion {~Steinberg::uint32(0)}; // the version at the noted rest
};

} // namespace TarnLib

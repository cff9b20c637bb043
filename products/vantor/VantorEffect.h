#pragma once

#include "core/dsp/OversamplingFrame.h"
#include "core/dsp/ResamplerDesign.h"
#include "core/dsp/VectorMath.h"
#include "core/family/OskelProduct.h"
#include "core/family/OwnedBuffer.h"
#include "products/vantor/VantorGainKernels.h"

namespace TarnLib {

// OSKEL VANTOR, the compressor: a transformer stage at the host rate, then at the oversampled
// rate a valve stage between a pre-emphasis and its inverse, a side chain (optionally fed by the
// external key) through a shape filter and an amplifier curve into a two-stage level detector
// with stereo link, and a gain curve; decimated and mixed against the 32-sample delayed dry
// signal. Publishes the gain reduction as "MtGR" and a VU needle as "MtVU".
class VantorEffect : public OskelProduct<VantorEffect>
{
public:
    // Slots of the smoothed values; the three sections take five slots each (b0, b1, a1, b2, a2).
    enum Smoothed : Steinberg::int32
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
        kSmoothedCount = 24
    };

    // Level calibration of the side-chain drive, the transformer flux and the emphasis section.
    static constexpr double kLevelScale = 8.70142984443495;
    // The meter level that reads 0 dB on the VU scale.
    static constexpr double kVuZeroLevel = 0.7071067811865476;
    static constexpr Steinberg::int32 kMaxChannels = 2;
    // Delay of the oversampling chain, matched by the dry path.
    static constexpr Steinberg::int32 kLatency = kOversamplingLatency;

    // Created with the null-terminated factory-preset list that the family layer offers as programs.
    using OskelProduct::OskelProduct;

    // The needle position (0 to 1) that the VU scale gives a meter level; 0 while bypassed.
    double needleValue(double level) const;

    // The DSP's derived quantities, for inspection.
    Steinberg::int32 getOversampling() const { return oversampling; }
    double getSmoothingCoefficient() const { return smoothCoef; }
    double getTarget(Steinberg::int32 slot) const { return smoothTarget[slot]; }
    double getCurrent(Steinberg::int32 slot) const { return smoothCurrent[slot]; }
    double getAttackA() const { return attackA; }
    double getAttackB() const { return attackB; }
    double getReleaseA() const { return releaseA; }
    double getReleaseB() const { return releaseB; }
    double getGridCoefficient() const { return gridCoefficient; }
    double getCathodeCoefficient() const { return cathodeCoefficient; }
    double getNeedleRate() const { return needleRate; }
    double getCathodeState(Steinberg::int32 channel) const { return valve.cathode[channel]; }
    double getRestPlate() const { return restPlate; }
    double getVuLevel() const { return vuLevel; }
    Steinberg::int32 getMeterMode() const { return meterMode; }

    //---IAudioProcessor
    Steinberg::tresult PLUGIN_API setupProcessing(Steinberg::Vst::ProcessSetup& setup) SMTG_OVERRIDE;
    Steinberg::uint32 PLUGIN_API getLatencySamples() SMTG_OVERRIDE { return kLatency; }

    //---ITarnEffect
    void PLUGIN_API onTimerTick() SMTG_OVERRIDE;

private:
    void addParameters() SMTG_OVERRIDE;
    void addMeters() SMTG_OVERRIDE;

    // The parameter's own normalised value (the selected bank's copy).
    double normalized(Steinberg::Vst::ParamID id);
    double oversampledRate() const { return oversampling * getSampleRate(); }
    void mapParameter(Steinberg::Vst::ParamID id) SMTG_OVERRIDE;
    void mapPower();
    void mapListen();
    void mapShape();
    void mapEmphasis();
    void mapDetector();

    void replaceBuffers();
    void designFixedFilters();
    // Processing from rest, on activation.
    void resetState();
    void clearState();
    // The valve stage's cathode value with the grid at rest, found by the secant method.
    void findOperatingPoint();
    double operatingPointError(double cathode) const;
    void placeNeedle();

    // One block of either sample size, as handed over by OskelProduct.
    friend class OskelProduct<VantorEffect>;
    template <typename Sample>
    void processBlock(Steinberg::Vst::ProcessData& data, Sample** inputsAndKeys, Sample** outputs,
                      Steinberg::int32 numSamples);
    bool runsPassThrough() const;
    template <typename Sample>
    void passThrough(Sample** inputsAndKeys, Sample** outputs, Steinberg::int32 numChannels,
                     Steinberg::int32 numSamples);
    // Returns the smallest gain of the block.
    template <typename Sample>
    double compress(Sample** inputsAndKeys, Sample** outputs, Steinberg::int32 numChannels,
                    Steinberg::int32 numSamples);
    // The oversampled stages run both channels side by side, one in each lane; in mono the
    // second lane runs on silence and is never read.
    // The states of the valve stage and of the side chain.
    struct ValveState
    {
        DoublePair emphasis, grid, cathode, coupling, deemphasis;
    };
    struct SideChainState
    {
        DoublePair shape, detectorFilter, envelopeA, envelopeB;
    };
    // What a first-order section reads of its record: b0, b1 and a1.
    static constexpr Steinberg::int32 kFirstOrderCoefficients = 3;
    // The coefficients of the valve stage and the side chain, fixed over a block, in every lane:
    // taken into locals once per block, so that the loop neither reloads nor spreads them at each
    // oversampled step.
    struct StageCoefficients
    {
        double coupling[kFirstOrderCoefficients];
        double detector[kFirstOrderCoefficients];
        DoublePair grid, cathode, restPlate, attackA, attackB, releaseA, releaseB;
    };
    // The glides of one base-rate sample that the valve stage reads, and the inverse of its
    // "Density" glide, taken once per sample.
    struct ValveGlides
    {
        double emphasisSection[kFirstOrderCoefficients];
        double deemphasisSection[kFirstOrderCoefficients];
        DoublePair density, inverseDensity;
    };
    // The glides of one base-rate sample that the side chain reads.
    struct SideChainGlides
    {
        double shapeSection[kFirstOrderCoefficients];
        DoublePair drive, externalKey;
    };
    // The state of one channel's transformer stage: its flux and its section's two values.
    struct TransformerChannel
    {
        double flux;
        double section[2];
    };
    // The VU needle's position (0 to 1) and velocity.
    struct Needle
    {
        double position;
        double velocity;
    };
    // The values of one base-rate sample that the stages after the oversampled ones read.
    struct BaseRateValues
    {
        double power, mix, outputGain, inPeak, minGain;
    };
    // The phases of the block's interpolated values of both channels from `firstChannel` on.
    struct PhasePair
    {
        const double* channel[kMaxChannels][kMaxOversampling];
        DoublePair at(Steinberg::int32 n, Steinberg::int32 phase) const
        {
            return DoublePair {channel[0][phase][n], channel[1][phase][n]};
        }
    };
    // Samples start .. start + count - 1 (count at most the frame's block), lowering `minGain`.
    template <typename Sample>
    void compressFrame(Sample** inputsAndKeys, Sample** outputs, Steinberg::int32 numChannels, Steinberg::int32 start,
                       Steinberg::int32 count, double& minGain);
    // The glides, the valve stage and the side chain over the frame's block; the states are
    // carried in locals through the loop. Without `keyHeard` the key is not read.
    void runStages(Steinberg::int32 count, bool keyHeard, BaseRateValues* values, VantorGainBlock& stages);
    // Whether the external key takes part in the side chain anywhere in the coming block: its
    // glide is away from 0 or heading away from it.
    bool keyHeard() const;
    // The gain computer and the monitor switch over the frame's block, storing the oversampled
    // outputs in the frame; each sample's minGain is the smallest gain up to it.
    void applyGains(Steinberg::int32 numChannels, Steinberg::int32 count, BaseRateValues* values,
                    VantorGainBlock& stages, double& minGain);
    static void padLastGroup(VantorGainBlock& stages, Steinberg::int32 total);
    // The transformer stage over samples start .. start + count - 1 of `numChannels` channels into
    // the frame's block inputs, and each sample's input peak.
    template <typename Sample>
    void transformBlock(Sample** inputs, Steinberg::int32 numChannels, Steinberg::int32 start, Steinberg::int32 count,
                        BaseRateValues* values);
    double transformerStage(TransformerChannel& channel, double x) const;
    PhasePair interpolatedPhases(Steinberg::int32 firstChannel) const;
    StageCoefficients stageCoefficients() const;
    ValveGlides valveGlides() const;
    SideChainGlides sideChainGlides() const;
    static DoublePair valveStage(ValveState& state, const StageCoefficients& k, const ValveGlides& glides,
                                 DoublePair up);
    // Returns the detector level; `side` receives the shaped side-chain signal.
    static DoublePair sideChain(SideChainState& state, const StageCoefficients& k, const SideChainGlides& glides,
                                DoublePair program, DoublePair key, DoublePair& side);
    // The mix against the delayed dry signal and the needle over samples start .. start + count - 1
    // of the frame's decimated block.
    template <typename Sample>
    void mixBlock(Sample** inputs, Sample** outputs, Steinberg::int32 numChannels, Steinberg::int32 start,
                  Steinberg::int32 count, const BaseRateValues* values);
    void moveNeedle(Needle& state, double drive) const;
    void publishGainReduction(Steinberg::Vst::ProcessData& data, double minGain);

    bool powerSwitch {false};
    Steinberg::int32 oversampling {0};
    // The oversampled stages run compiled for AVX2 wherever the process runs kernels wider than
    // SSE2 (OSKEL_SIMD=sse2 keeps the base set); chosen at set-up, off the audio path.
    bool stagesRunAvx2 {false};
    // Channels 0 .. kMaxChannels - 1 carry the program, the channels after them the key.
    OwnedBuffer<OversamplingFrame> frame;
    double detectorFilter[5] {1.0, 0.0, 0.0, 0.0, 0.0};
    double attackA {0.0};
    double attackB {0.0};
    double releaseA {0.0};
    double releaseB {0.0};
    double gridCoefficient {0.0};
    double cathodeCoefficient {0.0};
    double restPlate {0.0};
    double couplingFilter[5] {1.0, 0.0, 0.0, 0.0, 0.0};
    ValveState valve {};
    SideChainState sideChainState {};
    double samplePeriod {0.0};
    double transformerFilter[5] {1.0, 0.0, 0.0, 0.0, 0.0};
    double fluxLeak {0.0};
    double fluxGain {0.0};
    TransformerChannel transformer[kMaxChannels] {};
    double meterScale {0.0};
    double vuLevel {0.0};
    double needleRate {0.0};
    double needleDamping {0.0};
    Needle needle {};
    Steinberg::int32 meterMode {0};
    Steinberg::int32 smoothCount {0};
    double smoothCoef {0.0};
    double smoothCurrent[kSmoothedCount] {};
    double smoothTarget[kSmoothedCount] {};
};

} // namespace TarnLib

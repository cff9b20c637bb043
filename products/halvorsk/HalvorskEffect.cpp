#include "products/halvorsk/HalvorskEffect.h"

#include "core/dsp/Avx2Loop.h"
#include "core/dsp/BiquadDesign.h"
#include "core/dsp/BiquadSection.h"
#include "core/dsp/CurveLookup.h"
#include "core/dsp/CurveParabolas.h"
#include "core/dsp/OversamplingFrame.h"
#include "core/dsp/OversamplingKernels.h"
#include "core/dsp/QuadHalves.h"
#include "core/dsp/ResamplerDesign.h"
#include "core/dsp/Smoothing.h"
#include "core/entry/ProductContract.h"
#include "core/parameters/DryWetParameter.h"
#include "core/parameters/ParameterBuilders.h"
#include "products/halvorsk/TravelParameter.h"
#include "products/halvorsk/curves/HalvorskCurves.h"

#include "pluginterfaces/vst/ivstparameterchanges.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace TarnLib {

namespace {

// Quiescent plate values: the two valve tables read at zero input.
constexpr double kBiasA = 107.996915400375;
constexpr double kBiasB = 109.84242377860001;
// The VU meter reads 0.674 for a peak at -14 dBFS (and for unity gain in "GR" mode).
constexpr double kMeterScale = 5.011872336272722;
// The smoothed power counts as off at or below this value.
constexpr double kPowerOffThreshold = 2.220446049250313e-16;

// Attack and release times of "Slow", "Medium" and "Fast", in seconds.
constexpr double kAttackTimes[3] = {0.03, 0.012, 0.00052};
constexpr double kReleaseTimes[3] = {1.2, 0.25, 0.15};

// Pot positions of the shelf controls at eleven evenly spaced normalised values.
constexpr double kLowShelfTaper[11] = {0,      0.04065, 0.09675, 0.16552, 0.2442, 0.33,
                                       0.4294, 0.54888, 0.68565, 0.83695, 1};
constexpr double kHighShelfTaper[11] = {0,      0.00991, 0.03733, 0.0788,  0.13084, 0.19,
                                        0.2778, 0.41192, 0.58315, 0.78225, 1};
// Both networks are digitised so that they agree with the analogue ones at 1 kHz.
constexpr double kNetworkPrewarp = 1000.0;

// Index of a list entry among `entries` for a normalised value.
Steinberg::int32 entryIndex(ParamValue n, Steinberg::int32 entries)
{
    return std::min(static_cast<Steinberg::int32>(entries * n), entries - 1);
}

// The pot position of a shelf control: piecewise linear between the taper's points.
double potPosition(const double* taper, ParamValue n)
{
    const double p = 10.0 * std::clamp(n, 0.0, 1.0);
    const auto i = static_cast<Steinberg::int32>(p);
    return taper[i] + (taper[std::min(i + 1, 10)] - taper[i]) * (p - i);
}

// The charge of the control voltage from the side chain's halves A and B: -d where a half's
// difference d reaches 0.2, else -1.25 (d + 0.2)^2.
double halvesCharge(DoublePair d)
{
    const DoublePair k = d >= 0.2 ? -d : -1.25 * ((d + 0.2) * (d + 0.2));
    return k[0] + k[1];
}

// A transfer curve with its rows prepared once per process: a stereo stage reads its two lanes
// through the rows, without a neighbour search; a mono stage reads the curve itself. Both give
// exactly the curve's own reading.
class StageCurve
{
public:
    explicit StageCurve(const CurveTable& curve) : curve(curve), rows(curve) {}
    double inputScale() const { return curve.inputScale; }
    double read(double t) const { return curveLookup(curve, t); }
    DoublePair read(DoublePair t) const { return rows.read(t); }

private:
    const CurveTable& curve;
    CurveParabolas rows;
};

const StageCurve kValveCurveA {kValveTableA};
const StageCurve kValveCurveB {kValveTableB};
const StageCurve kOutputCurve {kOutputTable};

// Half A's channel lanes beside half B's, and each half's lanes again.
DoublePair bothHalves(double a, double b)
{
    return DoublePair {a, b};
}
DoubleQuad bothHalves(DoublePair a, DoublePair b)
{
    return joined(a, b);
}
double halfA(DoublePair halves)
{
    return halves[0];
}
double halfB(DoublePair halves)
{
    return halves[1];
}
DoublePair halfA(DoubleQuad halves)
{
    return lowHalf(halves);
}
DoublePair halfB(DoubleQuad halves)
{
    return highHalf(halves);
}

// Halves A and B of channel `ch` side by side, taken within the registers.
DoublePair halvesOfChannel(DoublePair halves, int32)
{
    return halves;
}
DoublePair halvesOfChannel(DoubleQuad halves, int32 ch)
{
    return ch == 0 ? __builtin_shufflevector(halves, halves, 0, 2) : __builtin_shufflevector(halves, halves, 1, 3);
}

} // namespace

//------------------------------------------------------------------------
// Parameters

void HalvorskEffect::addParameters()
{
    addParameter(makeListParameter(STR16("Power"), kPowerId, {STR16("Off"), STR16("On")}, 1.0));
    addParameter(withPrecision(new RangeParameter(STR16("Drive"), kDriveId, STR16("dB"), 0.0, 40.0, 0.0), 1));
    addParameter(withPrecision(new RangeParameter(STR16("Low Shelf"), kLowShelfId, nullptr, -10.0, 10.0, 0.0), 1));
    addParameter(withPrecision(new RangeParameter(STR16("High Shelf"), kHighShelfId, nullptr, -10.0, 10.0, 0.0), 1));
    addParameter(makeListParameter(STR16("Comp. Status"), kCompStatusId,
                                   {STR16("Comp. Off"), STR16("Comp. On"), STR16("SC Filter")}, 0.5));
    addParameter(withPrecision(new RangeParameter(STR16("AC Threshold"), kAcThresholdId, nullptr, 0.0, 10.0, 0.0), 1));
    addParameter(withPrecision(new RangeParameter(STR16("DC Threshold"), kDcThresholdId, nullptr, 0.0, 10.0, 5.0), 1));
    addParameter(makeListParameter(STR16("Timing"), kTimingId, {STR16("Slow"), STR16("Medium"), STR16("Fast")}, 0.5));
    addParameter(withPrecision(new RangeParameter(STR16("Makeup Gain"), kMakeupId, STR16("dB"), 0.0, 24.0, 0.0), 1));
    addParameter(withPrecision(new TravelParameter(STR16("Travel"), kTravelId, nullptr, 0.0, 100.0, 50.0), 1));
    addParameter(withPrecision(new RangeParameter(STR16("Level"), kLevelId, STR16("dB"), -24.0, 24.0, 0.0), 1));
    addParameter(withPrecision(new DryWetParameter(STR16("Mix"), kMixId, nullptr, 0.0, 100.0, 100.0), 1));
    addParameter(
        makeListParameter(STR16("Meter Mode"), kMeterModeId, {STR16("Input"), STR16("GR"), STR16("Output")}, 0.5));
    parameters.addParameter(makeMeterParameter(STR16("VU Meter"), kVuMeterId));
    parameters.addParameter(makeMeterParameter(STR16("GR Meter"), kGrMeterId));
}

//------------------------------------------------------------------------
// Mapping

void HalvorskEffect::mapParameter(ParamID id)
{
    switch (id) {
    case kMasterBypassId:
    case kPowerId: mapPower(); break;
    case kDriveId: smoothTarget[kDrive] = std::pow(10.0, 0.05 * plainValue(kDriveId) - 0.8); break;
    case kTravelId: mapTravel(); break;
    case kAcThresholdId: smoothTarget[kSideChainScale] = getParamNormalized(kAcThresholdId); break;
    case kDcThresholdId: smoothTarget[kSideChainOffset] = 30.0 - 30.0 * getParamNormalized(kDcThresholdId); break;
    case kCompStatusId:
    case kMakeupId: mapCompressor(); break;
    case kLowShelfId: mapLowShelf(); break;
    case kHighShelfId: mapHighShelf(); break;
    case kTimingId: mapTiming(); break;
    case kLevelId: smoothTarget[kLevel] = std::pow(10.0, 0.05 * plainValue(kLevelId)) * outputBaseGain; break;
    case kMixId: smoothTarget[kMix] = getParamNormalized(kMixId); break;
    case kMeterModeId: meterMode = entryIndex(getParamNormalized(kMeterModeId), 3); break;
    default: break;
    }
    noteSmoothingChange();
}

void HalvorskEffect::mapPower()
{
    smoothTarget[kPower] = !isBypassed() && getParamNormalized(kPowerId) >= 0.5 ? 1.0 : 0.0;
}

// The low-pass runs from 25300 Hz at "Now" to 3500 Hz at "Then" (Q from sqrt 0.7 to sqrt 0.5), the
// gain from 0 to +6 dB, and the valve stage's smoothing slows down with it.
void HalvorskEffect::mapTravel()
{
    const double n = getParamNormalized(kTravelId);
    designBiquad(&smoothTarget[kTravelLowPass], LowPass, oversampledRate(), 25300.0 - 21800.0 * n,
                 0.8366600265340756 - 0.129553245347528 * n, 1.0, -1.0);
    smoothTarget[kTravelGain] = std::pow(10.0, 0.30000000000000004 * n);
    valveSmoothing =
        1.0 - std::exp(-1.0 / (factor * getSampleRate() * (7.286399999999999e-06 * n + 3.4154999999999997e-06)));
}

// "Comp. Off" removes the makeup and gives the side chain a filter without gain, whose output
// decays to 0; "SC Filter" raises the side chain's high-pass tenfold.
void HalvorskEffect::mapCompressor()
{
    const Steinberg::int32 mode = entryIndex(getParamNormalized(kCompStatusId), 3);
    const double makeupDb = plainValue(kMakeupId);
    smoothTarget[kMakeup] = mode == 0 ? 1.0 : std::pow(10.0, 0.05 * makeupDb);
    const double frequency = mode == 2 ? 84.88263631567753 : 8.488263631567753;
    designBiquad(&smoothTarget[kSideChainFilter], HighPass1, oversampledRate(), frequency, 1.0, mode == 0 ? 0.0 : 1.0,
                 -1.0);
}

double HalvorskEffect::lowShelfPosition(ParamValue n)
{
    return potPosition(kLowShelfTaper, n);
}

double HalvorskEffect::highShelfPosition(ParamValue n)
{
    return potPosition(kHighShelfTaper, n);
}

// The low-shelf pot sets two resistances of the passive network on the B half.
void HalvorskEffect::mapLowShelf()
{
    const double t = lowShelfPosition(getParamNormalized(kLowShelfId));
    const double R1 = 800000.0 * t + 50000.0;
    const double R2 = 800000.0 * (1.0 - t);
    const double R3 = R1 + 20000.0;
    const double ca = 0.0004262790697674418;
    const double cb = 2.1313953488372092e-08;
    const double cc = 0.0010017558139534884;
    const double N[3] = {2000000.0 * R3, 2000000.0 * (2.209e-06 * R3 + ca * R1 + 20000.0 * cb * R2),
                         0.0018833009302325582 * (R1 + R2)};
    const double D[3] = {R3 * R2 + 2000000.0 * (R3 + R2) + 47000.0 * R1 + 94940000000.0,
                         20000.0 * (cb * R1 * R2 + cc * R2) + (cc * R2 + 2023.5467441860467) * R1 +
                             2000000.0 * (20000.0 * cb * R2 + ca * R1 + cc * R2) + 2.209e-06 * R2 * R3 +
                             4.418 * (R3 + R2),
                         9.416504651162791e-10 * R1 * R2 + 0.0018833009302325582 * (R1 + R2)};
    bilinearTransform(&smoothTarget[kNetworkB], oversampledRate(), kNetworkPrewarp, N, D);
}

// The high-shelf pot divides one resistance of the passive network on the A half.
void HalvorskEffect::mapHighShelf()
{
    const double t = highShelfPosition(getParamNormalized(kHighShelfId));
    const double Rh1 = 500000.0 * t;
    const double Rh2 = 500000.0 * (1.0 - t) + 100000.0;
    const double N[3] = {0.0, 0.00046, 5.520000000000001e-13 * Rh1};
    const double D[3] = {1.0, 2.3e-10 * Rh2 + 0.0028599999999999997 + 1.2e-09 * Rh1,
                         2.76e-19 * Rh1 * Rh2 + 5.520000000000001e-13 * (Rh1 + Rh2)};
    bilinearTransform(&smoothTarget[kNetworkA], oversampledRate(), kNetworkPrewarp, N, D);
}

void HalvorskEffect::mapTiming()
{
    const Steinberg::int32 i = entryIndex(getParamNormalized(kTimingId), 3);
    attackCoefficient = 1.0 - std::exp(-1.0 / (oversampledRate() * kAttackTimes[i]));
    releaseCoefficient = 1.0 - std::exp(-1.0 / (oversampledRate() * kReleaseTimes[i]));
}

//------------------------------------------------------------------------
// Set-up and reset

tresult PLUGIN_API HalvorskEffect::setupProcessing(ProcessSetup& setup)
{
    const tresult result = OskelEffect::setupProcessing(setup);
    if (result != kResultOk)
        return result;
    const double fs = getSampleRate();
    smoothCoef = TarnLib::smoothingCoefficient(fs);
    smoothCount = kSmoothedCount;
    noteSmoothingChange();
    factor = oversamplingFactorFor(fs);
    replaceBuffers();
    designFixedFilters();
    vuCoefficient = 1.0 - std::exp(-5.0 / fs);
    meterScale = kMeterScale;
    return kResultOk;
}

void HalvorskEffect::replaceBuffers()
{
    OversamplingFrame::replace(frame, kBufferChannels, 0, factor);
    stagesRunAvx2 = OversamplingKernels::wideForThisProcess();
}

void HalvorskEffect::designFixedFilters()
{
    designBiquad(inputHighPass, HighPass, getSampleRate(), 21.5, 1.05, 2.0 * kLevelScale, -1.0);
    biasA = kBiasA;
    biasB = kBiasB;
    designBiquad(plateHighPass, HighPass1, oversampledRate(), 3.3862753849339433, 1.0, 1.0, -1.0);
    designBiquad(outputHighPass, HighPass1, oversampledRate(), 1.5915494309189537, 1.0, 1.0, -1.0);
}

void HalvorskEffect::resetState()
{
    std::copy(smoothTarget, smoothTarget + smoothCount, smoothCurrent);
    noteSmoothingChange();
    if (frame)
        frame->clear();
    for (Steinberg::int32 ch = 0; ch < kMaxChannels; ++ch) {
        inputHighPassState[ch][0] = inputHighPassState[ch][1] = 0.0;
        std::fill(channelStates[ch], channelStates[ch] + kChannelStateCount, 0.0);
        for (auto& half : halfStates)
            std::fill(half[ch], half[ch] + kHalfStateCount, 0.0);
    }
    sideChainState[0] = sideChainState[1] = 0.0;
    controlVoltage = 0.0;
    vuLevel = kRestLevel;
}

//------------------------------------------------------------------------
// Meters

void PLUGIN_API HalvorskEffect::onTimerTick()
{
    setParamNormalized(kVuMeterId, isBypassed() ? 0.0 : vuLevel);
}

void HalvorskEffect::reportGainReduction(ProcessData& data, double g)
{
    if (!data.outputParameterChanges || getWrapperType() == kAu)
        return;
    int32 queueIndex = 0;
    IParamValueQueue* queue = data.outputParameterChanges->addParameterData(kGrMeterId, queueIndex);
    if (!queue)
        return;
    // At rest the valve gain lies a hair above 1; no reduction is then reported as 0, never as a
    // value outside the normalised range (which hosts would read as a positive reduction).
    int32 pointIndex = 0;
    queue->addPoint(0, isBypassed() ? 0.0 : std::clamp(1.0 - g, 0.0, 1.0), pointIndex);
}

//------------------------------------------------------------------------
// DSP

template <typename Sample>
void HalvorskEffect::processBlock(ProcessData& data, Sample** inputs, Sample** outputs, int32 numSamples)
{
    int32 C = 0;
    if (data.numInputs > 0 && data.numOutputs > 0)
        C = std::min({data.inputs[0].numChannels, data.outputs[0].numChannels, kMaxChannels});
    if (!frame) {
        OversamplingFrame::passUnchanged(inputs, outputs, C, numSamples);
        return;
    }
    double g = 1.0;
    if (smoothTarget[kPower] == 1.0 || smoothCurrent[kPower] > kPowerOffThreshold)
        g = processPath(inputs, outputs, C, numSamples);
    else
        for (int32 n = 0; n < numSamples; ++n)
            bypassSample(inputs, outputs, C, n);
    reportGainReduction(data, g);
}

template void HalvorskEffect::processBlock(ProcessData&, float**, float**, int32);
template void HalvorskEffect::processBlock(ProcessData&, double**, double**, int32);

template <typename Sample>
double HalvorskEffect::processPath(Sample** inputs, Sample** outputs, int32 C, int32 numSamples)
{
    if (C == 2)
        return processPathAtFactor<Sample, 2>(inputs, outputs, numSamples);
    if (C == 1)
        return processPathAtFactor<Sample, 1>(inputs, outputs, numSamples);
    return processPathAtFactor<Sample, 0>(inputs, outputs, numSamples);
}

template <typename Sample, int32 C>
double HalvorskEffect::processPathAtFactor(Sample** inputs, Sample** outputs, int32 numSamples)
{
    if (factor == 4)
        return processSamples<Sample, C, 4>(inputs, outputs, numSamples);
    if (factor == 2)
        return processSamples<Sample, C, 2>(inputs, outputs, numSamples);
    return processSamples<Sample, C, 1>(inputs, outputs, numSamples);
}

template <typename Sample, int32 C, int32 L>
double HalvorskEffect::processSamples(Sample** inputs, Sample** outputs, int32 numSamples)
{
    double g = 1.0;
    for (int32 start = 0; start < numSamples; start += OversamplingFrame::kBlockLength)
        g = processFrame<Sample, C, L>(inputs, outputs, start,
                                       std::min(numSamples - start, OversamplingFrame::kBlockLength));
    return g;
}

template <typename Sample, int32 C, int32 L>
double HalvorskEffect::processFrame(Sample** inputs, Sample** outputs, int32 start, int32 count)
{
    MixValues values[OversamplingFrame::kBlockLength];
    upsample<Sample, C>(inputs, start, count);
    if (stagesRunAvx2)
        runWithAvx2([&]() { runStages<C, L>(count, values); });
    else
        runStages<C, L>(count, values);
    frame->decimate(C, count);
    mixFrame<Sample, C>(inputs, outputs, start, count, values);
    return values[count - 1].g;
}

template <int32 C>
HalvorskEffect::StageStates<C> HalvorskEffect::loadStageStates() const
{
    StageStates<C> states {};
    for (int32 i = 0; i < kChannelStateCount; ++i)
        for (int32 ch = 0; ch < C; ++ch)
            setLane(states.channel[i], ch, channelStates[ch][i]);
    for (int32 i = 0; i < kHalfStateCount; ++i)
        for (int32 half = 0; half < 2; ++half)
            for (int32 ch = 0; ch < C; ++ch)
                states.halves[i][half * C + ch] = halfStates[half][ch][i];
    states.sideChain = DoublePair {sideChainState[0], sideChainState[1]};
    states.controlVoltage = controlVoltage;
    states.gain = valveGain(controlVoltage);
    return states;
}

template <int32 C>
void HalvorskEffect::storeStageStates(const StageStates<C>& states)
{
    for (int32 i = 0; i < kChannelStateCount; ++i)
        for (int32 ch = 0; ch < C; ++ch)
            channelStates[ch][i] = lane(states.channel[i], ch);
    for (int32 i = 0; i < kHalfStateCount; ++i)
        for (int32 half = 0; half < 2; ++half)
            for (int32 ch = 0; ch < C; ++ch)
                halfStates[half][ch][i] = states.halves[i][half * C + ch];
    sideChainState[0] = states.sideChain[0];
    sideChainState[1] = states.sideChain[1];
    controlVoltage = states.controlVoltage;
}

template <int32 C, int32 L>
HalvorskEffect::FramePhases<C, L> HalvorskEffect::framePhases() const
{
    FramePhases<C, L> phases {};
    for (int32 ch = 0; ch < C; ++ch)
        for (int32 p = 0; p < L; ++p) {
            phases.interpolated[ch][p] = frame->interpolatedPhase(ch, p);
            phases.stored[ch][p] = frame->storedPhase(ch, p);
        }
    return phases;
}

template <int32 C, int32 L>
ChannelLanes<C> HalvorskEffect::FramePhases<C, L>::interpolatedLanes(int32 n, int32 phase) const
{
    ChannelLanes<C> x {};
    for (int32 ch = 0; ch < C; ++ch)
        setLane(x, ch, interpolated[ch][phase][n]);
    return x;
}

template <int32 C, int32 L>
void HalvorskEffect::FramePhases<C, L>::storeLanes(int32 n, int32 phase, ChannelLanes<C> value) const
{
    for (int32 ch = 0; ch < C; ++ch)
        stored[ch][phase][n] = lane(value, ch);
}

template <typename Sample>
void HalvorskEffect::bypassSample(Sample** inputs, Sample** outputs, int32 C, int32 n)
{
    smoothTowards(smoothCurrent, smoothTarget, smoothCount, smoothCoef);
    for (int32 ch = 0; ch < C; ++ch)
        outputs[ch][n] = static_cast<Sample>(frame->delayDry(ch, inputs[ch][n]));
    vuLevel = std::clamp((1.0 - vuCoefficient) * vuLevel, 0.0, 1.0);
}

// The input high-pass runs the channels side by side.
template <typename Sample, int32 C>
void HalvorskEffect::upsample(Sample** inputs, int32 start, int32 count)
{
    using Lanes = ChannelLanes<C>;
    Lanes state[2] {};
    for (int32 ch = 0; ch < C; ++ch)
        for (int32 k = 0; k < 2; ++k)
            setLane(state[k], ch, inputHighPassState[ch][k]);
    for (int32 n = 0; n < count; ++n) {
        Lanes x {};
        for (int32 ch = 0; ch < C; ++ch)
            setLane(x, ch, inputs[ch][start + n]);
        const Lanes y = processBiquad<double, Lanes>(inputHighPass, x, state);
        for (int32 ch = 0; ch < C; ++ch)
            frame->blockInput(ch)[n] = lane(y, ch);
    }
    for (int32 ch = 0; ch < C; ++ch) {
        for (int32 k = 0; k < 2; ++k)
            inputHighPassState[ch][k] = lane(state[k], ch);
        frame->interpolate(ch, count);
    }
}

template <int32 C, int32 L>
void HalvorskEffect::runStages(int32 count, MixValues* values)
{
    // The valve halves and the side chain run first over the whole frame, the output stage after
    // them: the output stage feeds nothing back, and each pass keeps fewer values in flight.
    // While the smoothed values stand still, their steps are skipped and sample 0's output
    // coefficients serve every sample.
    constexpr int32 B = OversamplingFrame::kBlockLength;
    const bool atRest = smoothingAtRest();
    StageStates<C> states = loadStageStates<C>();
    const FramePhases<C, L> phases = framePhases<C, L>();
    PlateSignals<C> plates[B][L];
    OutputCoefficients<C> outputCoefficients[B];
    for (int32 n = 0; n < count; ++n) {
        if (!atRest)
            smoothTowards(smoothCurrent, smoothTarget, smoothCount, smoothCoef);
        if (!atRest || n == 0)
            outputCoefficients[n] = currentOutputCoefficients<C>();
        const double drive = smoothCurrent[kDrive] * smoothCurrent[kTravelGain];
        const double meanScale = 1.0 / (drive * C);
        double g = 1.0;
        for (int32 p = 0; p < L; ++p) {
            // The next phase's voltage and gain if this phase charges nothing, formed before this
            // phase's valve halves: the next phase then need not wait for its gain.
            const RestingStep resting = restingStep(states.controlVoltage);
            g = states.gain;
            plates[n][p] = valveHalves(states, drive * g * phases.interpolatedLanes(n, p));
            chargeControlVoltage(states, plates[n][p], meanScale, resting);
        }
        values[n] = {smoothCurrent[kPower], smoothCurrent[kMix], smoothCurrent[kLevel] / drive, g};
    }
    // The output stage in two passes as well, the networks and the output curve before the output
    // filters.
    ChannelLanes<C> curved[B][L];
    for (int32 n = 0; n < count; ++n)
        for (int32 p = 0; p < L; ++p)
            curved[n][p] = outputCurve(states, plates[n][p], outputCoefficients[atRest ? 0 : n]);
    for (int32 n = 0; n < count; ++n)
        for (int32 p = 0; p < L; ++p)
            phases.storeLanes(n, p, outputFilters(states, curved[n][p], outputCoefficients[atRest ? 0 : n]));
    storeStageStates(states);
    if (!atRest)
        checkSmoothingAtRest();
}

void HalvorskEffect::checkSmoothingAtRest()
{
    const uint32 version = smoothingVersion.load(std::memory_order_acquire);
    double next[kSmoothedCount];
    std::copy(smoothCurrent, smoothCurrent + smoothCount, next);
    smoothTowards(next, smoothTarget, smoothCount, smoothCoef);
    if (std::memcmp(next, smoothCurrent, smoothCount * sizeof(double)) == 0)
        restVersion = version;
}

HalvorskEffect::RestingStep HalvorskEffect::restingStep(double voltage) const
{
    const double rested = chargedVoltage(voltage, -0.0);
    return {rested, valveGain(rested)};
}

double HalvorskEffect::valveGain(double controlVoltage)
{
    const double Vcc = std::min(controlVoltage, -0.1233);
    return 1.0 / (2.66214090196466 * (Vcc * Vcc) + 0.656438617375043 * Vcc + 1.040437805096714);
}

// Push-pull valve halves: A follows the signal, B its inverse. Half B's smoothing,
// sB - (in + sB) * valveSmoothing, gives exactly the negated result of half A's from the negated
// state, and both start at rest: half B's state is always half A's negated (a zero's sign aside,
// which no table position keeps), so it is read from half A's and not kept. The halves' plate
// high-passes run side by side.
template <int32 C>
HalvorskEffect::PlateSignals<C> HalvorskEffect::valveHalves(StageStates<C>& states, ChannelLanes<C> in) const
{
    using Lanes = ChannelLanes<C>;
    Lanes& s = states.channel[kValveAState];
    s = s + (in - s) * valveSmoothing;
    const Lanes VA = kValveCurveA.read(s * kValveCurveA.inputScale() + 0.5) - biasA;
    const Lanes VB = kValveCurveB.read(-s * kValveCurveB.inputScale() + 0.5) - biasB;
    return processFirstOrder(plateHighPass, bothHalves(VA, VB), states.halves[kPlateState]);
}

// Side chain, halves A and B side by side: charges the control voltage from the mean plate
// signals.
template <int32 C>
void HalvorskEffect::chargeControlVoltage(StageStates<C>& states, const PlateSignals<C>& plates, double meanScale,
                                          const RestingStep& resting) const
{
    const PlateSignals<C> scaled = meanScale * plates;
    DoublePair sum = {0.0, 0.0};
    for (int32 ch = 0; ch < C; ++ch)
        sum += halvesOfChannel(scaled, ch);
    const double offset = smoothCurrent[kSideChainOffset];
    const DoublePair e = sum * smoothCurrent[kSideChainScale] - offset;
    const DoublePair f = processFirstOrder(&smoothCurrent[kSideChainFilter], e, states.sideChain);
    const DoublePair d = atLeast(states.controlVoltage - (f + offset), -0.2);
    // With both differences at their floor, each half's charge is -1.25 * 0 = -0 whatever the side
    // chain's values: the branch gives the resting step without waiting for them, so that the next
    // phases' gain need not wait for this phase's valve halves.
    if (everyLaneEquals(d, -0.2)) {
        states.controlVoltage = resting.voltage;
        states.gain = resting.gain;
        return;
    }
    states.controlVoltage = chargedVoltage(states.controlVoltage, halvesCharge(d));
    states.gain = valveGain(states.controlVoltage);
}

// Output stage: shelving networks (the halves side by side) and output curve, then output
// high-pass and travel low-pass.
template <int32 C>
ChannelLanes<C> HalvorskEffect::outputCurve(StageStates<C>& states, const PlateSignals<C>& plates,
                                            const OutputCoefficients<C>& k) const
{
    const ValveHalvesLanes<C> Q = processBiquad(k.networks, plates, &states.halves[kNetworkStates]);
    return kOutputCurve.read((halfB(Q) - halfA(Q)) * k.makeup * kOutputCurve.inputScale() + 0.5);
}

template <int32 C>
ChannelLanes<C> HalvorskEffect::outputFilters(StageStates<C>& states, ChannelLanes<C> o,
                                              const OutputCoefficients<C>& k) const
{
    ChannelLanes<C>* s = states.channel;
    return processBiquad(k.travelLowPass, processFirstOrder(outputHighPass, o, s[kOutputHighPassState]),
                         &s[kTravelStates]);
}

template <int32 C>
HalvorskEffect::OutputCoefficients<C> HalvorskEffect::currentOutputCoefficients() const
{
    using Lanes = ChannelLanes<C>;
    OutputCoefficients<C> k;
    for (int32 i = 0; i < 5; ++i) {
        k.networks[i] =
            bothHalves(inEveryLane<Lanes>(smoothCurrent[kNetworkA + i]), inEveryLane<Lanes>(smoothCurrent[kNetworkB + i]));
        k.travelLowPass[i] = inEveryLane<Lanes>(smoothCurrent[kTravelLowPass + i]);
    }
    k.makeup = inEveryLane<Lanes>(smoothCurrent[kMakeup]);
    return k;
}

template <typename Sample, int32 C>
void HalvorskEffect::mixFrame(Sample** inputs, Sample** outputs, int32 start, int32 count, const MixValues* values)
{
    const int32 mode = meterMode;
    const double scale = meterScale;
    const double coefficient = vuCoefficient;
    double level = vuLevel;
    for (int32 n = 0; n < count; ++n) {
        const MixPeaks peaks = mixSample<Sample, C>(inputs, outputs, start, n, values[n]);
        // VU meter: input peak, valve gain or output peak, as the meter mode selects.
        const double s = mode == 0 ? peaks.dry * scale : mode == 1 ? values[n].g : peaks.output * scale;
        const double m = values[n].power * kRestLevel * s;
        level = std::clamp((std::abs(m) - level) * coefficient + level, 0.0, 1.0);
    }
    vuLevel = level;
}

template <typename Sample, int32 C>
HalvorskEffect::MixPeaks HalvorskEffect::mixSample(Sample** inputs, Sample** outputs, int32 start, int32 n,
                                                   const MixValues& values)
{
    MixPeaks peaks {0.0, 0.0};
    for (int32 ch = 0; ch < C; ++ch) {
        const double dry = frame->delayDry(ch, inputs[ch][start + n]);
        const double out = (frame->decimated(ch, n) * values.wetGain - dry) * values.mix * values.power + dry;
        if (!(std::abs(peaks.dry) > std::abs(dry)))
            peaks.dry = dry;
        if (!(std::abs(peaks.output) > std::abs(out)))
            peaks.output = out;
        outputs[ch][start + n] = static_cast<Sample>(out);
    }
    return peaks;
}

} // namespace TarnLib

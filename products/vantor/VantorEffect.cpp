#include "products/vantor/VantorEffect.h"

#include "core/dsp/Avx2Loop.h"
#include "core/dsp/BiquadDesign.h"
#include "core/dsp/BiquadSection.h"
#include "core/dsp/CurveLookup.h"
#include "core/dsp/CurveParabolas.h"
#include "core/dsp/DspMath.h"
#include "core/dsp/OversamplingFrame.h"
#include "core/dsp/OversamplingKernels.h"
#include "core/dsp/Smoothing.h"
#include "core/entry/ProductContract.h"
#include "core/parameters/DryWetParameter.h"
#include "core/parameters/ParameterBuilders.h"
#include "products/vantor/NamedRangeParameter.h"
#include "products/vantor/SCFreqParameter.h"
#include "products/vantor/TimeConstantParameter.h"
#include "products/vantor/VantorCurves.h"
#include "products/vantor/VantorGainKernels.h"
#include "products/vantor/VantorTapers.h"

#include "pluginterfaces/vst/ivstparameterchanges.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace TarnLib {

namespace {

constexpr ParamID kDensityId = 'Dens';
constexpr ParamID kEmphasisId = 'Emph';
constexpr ParamID kInputId = 'Inpt';
constexpr ParamID kTorqueId = 'Torq';
constexpr ParamID kOutputId = 'Outp';
constexpr ParamID kAttackId = 'Attk';
constexpr ParamID kReleaseId = 'Rels';
constexpr ParamID kShapeId = 'ScSh';
constexpr ParamID kFrequencyId = 'ScFq';
constexpr ParamID kLinkId = 'Link';
constexpr ParamID kListenId = 'Lstn';
constexpr ParamID kMixId = 'DrWt';
constexpr ParamID kMeterModeId = 'Metr';
constexpr ParamID kExternalKeyId = 'ExSc';

constexpr int32 kRecordSize = kBiquadCoefficientCount;

// The valve stage.
constexpr double kSupply = 270.0;
constexpr double kPlateResistance = 50000.0;
constexpr double kCathodeResistance = 200.0;
constexpr double kCathodeCapacitance = 0.0001;
constexpr double kGridDrive = 0.020606299132700005;

// The VU scale in dB; the nine segments are equal ninths of the needle's travel.
constexpr int32 kVuScalePoints = 10;
constexpr double kVuMeterScale[kVuScalePoints] = {-20, -10, -7, -5, -3, -1, 0, 1, 2, 3};
constexpr double kNinth = 0.1111111111111111;

// The curves as the oversampled stages read them, prepared once for all instances.
const CurveParabolas kPlateParabolas {kPlateCurve};
const CurveParabolas kSidechainParabolas {kSidechainCurve};

// One-pole coefficient whose 10 % to 90 % rise time is `seconds` at `rate`.
double riseTimeCoefficient(double seconds, double rate)
{
    return 1.0 - std::exp(-1.0 / (seconds * 0.45454545454545453 * rate));
}

// Runs `loop` with `value` as a constant of it, so that the loops it bounds unroll and their
// states stay in registers: the first of the choices that equals it, else the last choice.
template <int32 Choice, int32... Others, typename Loop>
void withConstant(int32 value, const Loop& loop)
{
    if constexpr (sizeof...(Others) == 0)
        loop(std::integral_constant<int32, Choice> {});
    else if (value == Choice)
        loop(std::integral_constant<int32, Choice> {});
    else
        withConstant<Others...>(value, loop);
}

// Keeps the signed value of the larger magnitude; a tie takes the later value. The choice is a
// select in vector lanes, not a branch: which channel is the louder one changes from sample to
// sample, which a branch mispredicts.
void trackPeak(double& peak, double value)
{
    const DoublePair later = VectorMath::splat<DoublePair>(value);
    const DoublePair kept = VectorMath::splat<DoublePair>(peak);
    peak = (VectorMath::abs(later) >= VectorMath::abs(kept) ? later : kept)[0];
}

} // namespace

//------------------------------------------------------------------------
// Parameters

void VantorEffect::addParameters()
{
    addParameter(makeListParameter(STR16("Power"), kPowerId, {STR16("Off"), STR16("On")}, 1.0));
    addParameter(withPrecision(new RangeParameter(STR16("Density"), kDensityId, STR16("%"), 0.0, 100.0, 25.0), 1));
    addParameter(withPrecision(new EmphasisParameter(STR16("Emphasis"), kEmphasisId, -100.0, 100.0, 0.0), 1));
    addParameter(withPrecision(new RangeParameter(STR16("Input"), kInputId, STR16("dB"), 0.0, 54.0, 0.0), 1));
    addParameter(withPrecision(new RangeParameter(STR16("Torque"), kTorqueId, STR16("%"), 0.0, 100.0, 20.0), 1));
    addParameter(withPrecision(new RangeParameter(STR16("Output"), kOutputId, STR16("dB"), -24.0, 24.0, 0.0), 1));
    addParameter(withPrecision(new TimeConstantParameter(STR16("Attack Time"), kAttackId, kAttackTimeTaper), 1));
    addParameter(withPrecision(new TimeConstantParameter(STR16("Release Time"), kReleaseId, kReleaseTimeTaper), 1));
    addParameter(withPrecision(new SCShapeParameter(STR16("Shape"), kShapeId, -12.0, 12.0, 0.0), 1));
    addParameter(withPrecision(new SCFreqParameter(STR16("Frequency"), kFrequencyId, kSidechainFreqTaper), 1));
    addParameter(withPrecision(new StereoLinkParameter(STR16("Detector"), kLinkId, 0.0, 100.0, 100.0), 1));
    addParameter(makeListParameter(STR16("Monitor"), kListenId, {STR16("Program"), STR16("Sidechain")}));
    addParameter(withPrecision(new DryWetParameter(STR16("Mix"), kMixId, nullptr, 0.0, 100.0, 100.0), 1));
    addParameter(makeListParameter(STR16("Meter Mode"), kMeterModeId,
                                   {STR16("Input"), STR16("Reduction"), STR16("Output")}, 0.5));
    addParameter(makeListParameter(STR16("External SC"), kExternalKeyId, {STR16("Off"), STR16("On")}));
}

// The read-only meters take part in neither the snapshot banks nor the copy buffer.
void VantorEffect::addMeters()
{
    parameters.addParameter(makeMeterParameter(STR16("GR Meter"), kGrMeterId, 1.0));
    parameters.addParameter(makeMeterParameter(STR16("VU Meter"), kVuMeterId));
}

double VantorEffect::normalized(ParamID id)
{
    return getParamNormalized(id);
}

// Every quantity is derived afresh from the parameters' current values.
void VantorEffect::mapParameter(ParamID id)
{
    switch (id) {
    case kMasterBypassId:
    case kPowerId: mapPower(); break;
    case kDensityId: smoothTarget[kDensity] = std::pow(10.0, normalized(kDensityId) * 2.9000000000000004 - 0.9); break;
    case kEmphasisId: mapEmphasis(); break;
    case kInputId:
        smoothTarget[kSidechainDrive] = std::pow(10.0, plainValue(kInputId) * 0.05 - 3.6) * kLevelScale;
        break;
    case kTorqueId: smoothTarget[kTorque] = normalized(kTorqueId) * 2.5 + 0.5; break;
    case kLinkId: smoothTarget[kLink] = normalized(kLinkId); break;
    case kExternalKeyId:
        smoothTarget[kExternalKey] = getWrapperType() != kVst2 && normalized(kExternalKeyId) > 0.5 ? 1.0 : 0.0;
        break;
    case kListenId:
    case kOutputId:
    case kMixId: mapListen(); break;
    case kAttackId:
    case kReleaseId: mapDetector(); break;
    case kShapeId:
    case kFrequencyId: mapShape(); break;
    case kMeterModeId: meterMode = std::min(static_cast<int32>(3.0 * normalized(kMeterModeId)), 2); break;
    default: break;
    }
}

void VantorEffect::mapPower()
{
    powerSwitch = normalized(kPowerId) > 0.5;
    smoothTarget[kPower] = powerSwitch && !isBypassed() ? 1.0 : 0.0;
}

// Listening to the side chain bypasses "Mix" and "Output".
void VantorEffect::mapListen()
{
    const bool listening = normalized(kListenId) > 0.5;
    smoothTarget[kListen] = listening ? 1.0 : 0.0;
    if (listening) {
        smoothTarget[kMix] = 1.0;
        smoothTarget[kOutputGain] = 1.0;
    } else {
        smoothTarget[kOutputGain] = std::pow(10.0, plainValue(kOutputId) * 0.05);
        smoothTarget[kMix] = normalized(kMixId);
    }
}

// A first-order all-pass scaled by k = (0.5 - n) * 2; the DSP adds it to its input, which gives
// a low-pass shape at k = 1, flat at 0 and a high-pass shape at -1.
void VantorEffect::mapShape()
{
    designBiquad(&smoothTarget[kShapeSection], AllPass1, oversampledRate(), plainValue(kFrequencyId), 1.0,
                 (normalized(kShapeId) - 0.5) * -2.0, -1.0);
}

// A first-order low shelf at 80 Hz, +9 dB at "Low" to -12 dB at "High", with the level scale in
// its numerator; the de-emphasis is its exact inverse.
void VantorEffect::mapEmphasis()
{
    const double n = normalized(kEmphasisId);
    const double e = (0.5 - n) + (0.5 - n);
    const double g = e > 0.0 ? std::pow(10.0, e * 0.45) : std::pow(10.0, e * 0.6000000000000001);
    double shelf[kRecordSize] = {1.0, 0.0, 0.0, 0.0, 0.0};
    designBiquad(shelf, LowShelf1, oversampledRate(), 80.0, 1.0, g, -1.0);
    const double b0 = shelf[0] * kLevelScale;
    const double b1 = shelf[1] * kLevelScale;
    const double a1 = shelf[2];
    const double b2 = shelf[3] * kLevelScale;
    const double a2 = shelf[4];
    const double emphasis[kRecordSize] = {b0, b1, a1, b2, a2};
    const double r = 1.0 / b0;
    const double deemphasis[kRecordSize] = {r, a1 * r, b1 * r, a2 * r, b2 * r};
    std::copy(emphasis, emphasis + kRecordSize, &smoothTarget[kEmphasisSection]);
    std::copy(deemphasis, deemphasis + kRecordSize, &smoothTarget[kDeemphasisSection]);
}

// "Auto" on either knob gives two stages: a fast one that releases in 33 ms and a slow one that
// releases with the release time. Otherwise the second stage stays at 0.
void VantorEffect::mapDetector()
{
    const double rate = oversampledRate();
    const double ta = plainValue(kAttackId) * 0.001;
    const double tr = plainValue(kReleaseId) * 0.001;
    const bool autoAttack = normalized(kAttackId) == 1.0;
    const bool autoRelease = normalized(kReleaseId) == 1.0;
    const bool isAuto = autoAttack || autoRelease;
    attackA = riseTimeCoefficient(ta, rate);
    releaseA = isAuto ? riseTimeCoefficient(0.033, rate) : riseTimeCoefficient(tr, rate);
    if (isAuto) {
        attackB = autoAttack ? riseTimeCoefficient(0.01, rate) : riseTimeCoefficient(ta, rate);
        releaseB = riseTimeCoefficient(tr, rate);
    } else {
        attackB = 0.0;
        releaseB = 1.0;
    }
}

//------------------------------------------------------------------------
// Set-up and reset

tresult PLUGIN_API VantorEffect::setupProcessing(ProcessSetup& setup)
{
    const tresult result = OskelEffect::setupProcessing(setup);
    if (result != kResultOk)
        return result;
    const double fs = getSampleRate();
    smoothCoef = smoothingCoefficient(fs);
    smoothCount = kSmoothedCount;
    oversampling = oversamplingFactorFor(fs);
    replaceBuffers();
    samplePeriod = 1.0 / fs;
    designFixedFilters();
    needleRate = 2.0 * std::sin(kTwoPi * samplePeriod);
    needleDamping = 2.2222222222222223;
    meterScale = kVuZeroLevel * 5.011872336272722;
    return result;
}

void VantorEffect::replaceBuffers()
{
    OversamplingFrame::replace(frame, kMaxChannels, kMaxChannels, oversampling);
    stagesRunAvx2 = OversamplingKernels::wideForThisProcess();
}

void VantorEffect::designFixedFilters()
{
    const double fs = getSampleRate();
    const double rate = oversampledRate();
    designBiquad(transformerFilter, HighPass, fs, 10.3, 1.0, 1.0, -1.0);
    fluxLeak = 1.0 - std::exp(-samplePeriod);
    fluxGain = 3.3333333333333335 / (1.0 / kLevelScale);
    designBiquad(detectorFilter, HighPass1, rate, 7.957747154594767, 1.0, 0.0900900900900901, -1.0);
    gridCoefficient = 1.0 - std::exp(-215220.38567493114 / rate);
    cathodeCoefficient = 1.0 - std::exp(-1.0 / (kCathodeCapacitance * kCathodeResistance * rate));
    designBiquad(couplingFilter, HighPass1, rate, 7.957747154594767, 1.0, 0.505, -1.0);
}

void VantorEffect::resetState()
{
    std::copy(smoothTarget, smoothTarget + smoothCount, smoothCurrent);
    if (frame)
        frame->clear();
    clearState();
    findOperatingPoint();
    placeNeedle();
}

void VantorEffect::clearState()
{
    for (TransformerChannel& channel : transformer)
        channel = TransformerChannel {};
    sideChainState = SideChainState {};
    valve = ValveState {};
}

// g(v): how far the cathode value v is from the one its own plate current sets.
double VantorEffect::operatingPointError(double cathode) const
{
    const double plate = curveLookup(kPlateCurve, 0.5 - cathode * kPlateCurve.inputScale);
    return (kSupply - plate) * kCathodeResistance * (1.0 / kPlateResistance) - cathode;
}

// At most nine evaluations. Without a stop rule met (the curve never leads there) the cathode
// is placed at 0 with its matching rest plate, so that the stage still starts settled.
void VantorEffect::findOperatingPoint()
{
    double va = -kDoubleEpsilon;
    double vb = kDoubleEpsilon;
    double cathode = 0.0;
    for (int32 evaluation = 1; evaluation <= 9; ++evaluation) {
        const double ga = operatingPointError(va);
        const double gb = operatingPointError(vb);
        if (std::fabs(ga) < 1e-8 || va - vb == 0.0 || ga - gb == 0.0) {
            cathode = va;
            break;
        }
        const double next = va - (va - vb) * ga / (ga - gb);
        vb = va;
        va = next;
    }
    valve.cathode = VectorMath::splat<DoublePair>(cathode);
    restPlate = curveLookup(kPlateCurve, 0.5 - cathode * kPlateCurve.inputScale);
}

// In "Reduction" mode the needle starts at 0 dB, elsewhere at rest.
void VantorEffect::placeNeedle()
{
    const int32 mode = std::min(static_cast<int32>(3.0 * normalized(kMeterModeId)), 2);
    vuLevel = needle.position = mode == 1 ? kVuZeroLevel : 0.0;
    needle.velocity = 0.0;
}

//------------------------------------------------------------------------
// Meters

void PLUGIN_API VantorEffect::onTimerTick()
{
    setParamNormalized(kVuMeterId, needleValue(vuLevel));
}

double VantorEffect::needleValue(double level) const
{
    if (isBypassed())
        return 0.0;
    const double dB = 20.0 * std::log10(std::max(level / kVuZeroLevel, kDoubleEpsilon));
    if (dB <= -20.0)
        return 0.0;
    double base = 0.0;
    for (int32 i = 0; i + 1 < kVuScalePoints; ++i) {
        if (dB < kVuMeterScale[i + 1])
            return base + (dB - kVuMeterScale[i]) * kNinth / (kVuMeterScale[i + 1] - kVuMeterScale[i]);
        base += kNinth;
    }
    return 1.0;
}

// A damped second-order follower of `drive`, kept within 0 to 1.
void VantorEffect::moveNeedle(Needle& state, double drive) const
{
    const double position = state.position + needleRate * state.velocity;
    state.velocity = state.velocity + ((drive - state.velocity * needleDamping) - position) * needleRate;
    state.position = std::min(std::max(position, 0.0), 1.0);
}

void VantorEffect::publishGainReduction(ProcessData& data, double minGain)
{
    if (!data.outputParameterChanges || getWrapperType() == kAu)
        return;
    int32 index = 0;
    IParamValueQueue* queue = data.outputParameterChanges->addParameterData(kGrMeterId, index);
    if (queue)
        queue->addPoint(0, isBypassed() ? 0.0 : 1.0 - minGain, index);
}

//------------------------------------------------------------------------
// Processing

// The flux integrates the high-passed signal, leaks back towards 0 with a one-second time
// constant, and reduces the next input by 1 - s^4.
inline double VantorEffect::transformerStage(TransformerChannel& channel, double x) const
{
    const double s = channel.flux;
    const double u = x * (1.0 - s * s * s * s);
    const double y = processBiquad(transformerFilter, u, channel.section);
    channel.flux = std::min(std::max((y * samplePeriod * fluxGain - s * fluxLeak) + s, -1.0), 1.0);
    return y;
}

// The channels' states are carried in locals through the block, out of reach of the stores into
// the frame's block inputs; the channel count is a constant of the loop, so that both channels'
// recursions run one beside the other in registers.
template <typename Sample>
void VantorEffect::transformBlock(Sample** inputs, int32 numChannels, int32 start, int32 count, BaseRateValues* values)
{
    const auto loop = [&](auto channels) {
        constexpr int32 C = decltype(channels)::value;
        TransformerChannel now[kMaxChannels];
        double* into[kMaxChannels];
        for (int32 c = 0; c < C; ++c) {
            now[c] = transformer[c];
            into[c] = frame->blockInput(c);
        }
        for (int32 n = 0; n < count; ++n) {
            double inPeak = 0.0;
            for (int32 c = 0; c < C; ++c) {
                const double y = transformerStage(now[c], inputs[c][start + n]);
                trackPeak(inPeak, y * meterScale);
                into[c][n] = y;
            }
            values[n].inPeak = inPeak;
        }
        std::copy(now, now + C, transformer);
    };
    withConstant<2, 1, 0>(numChannels, loop);
}

VantorEffect::PhasePair VantorEffect::interpolatedPhases(int32 firstChannel) const
{
    PhasePair phases {};
    for (int32 c = 0; c < kMaxChannels; ++c)
        for (int32 p = 0; p < oversampling; ++p)
            phases.channel[c][p] = frame->interpolatedPhase(firstChannel + c, p);
    return phases;
}

VantorEffect::StageCoefficients VantorEffect::stageCoefficients() const
{
    StageCoefficients k;
    for (int32 i = 0; i < kFirstOrderCoefficients; ++i) {
        k.coupling[i] = couplingFilter[i];
        k.detector[i] = detectorFilter[i];
    }
    k.grid = VectorMath::splat<DoublePair>(gridCoefficient);
    k.cathode = VectorMath::splat<DoublePair>(cathodeCoefficient);
    k.restPlate = VectorMath::splat<DoublePair>(restPlate);
    k.attackA = VectorMath::splat<DoublePair>(attackA);
    k.attackB = VectorMath::splat<DoublePair>(attackB);
    k.releaseA = VectorMath::splat<DoublePair>(releaseA);
    k.releaseB = VectorMath::splat<DoublePair>(releaseB);
    return k;
}

VantorEffect::ValveGlides VantorEffect::valveGlides() const
{
    ValveGlides glides;
    for (int32 i = 0; i < kFirstOrderCoefficients; ++i) {
        glides.emphasisSection[i] = smoothCurrent[kEmphasisSection + i];
        glides.deemphasisSection[i] = smoothCurrent[kDeemphasisSection + i];
    }
    glides.density = VectorMath::splat<DoublePair>(smoothCurrent[kDensity]);
    glides.inverseDensity = VectorMath::splat<DoublePair>(1.0 / smoothCurrent[kDensity]);
    return glides;
}

VantorEffect::SideChainGlides VantorEffect::sideChainGlides() const
{
    SideChainGlides glides;
    for (int32 i = 0; i < kFirstOrderCoefficients; ++i)
        glides.shapeSection[i] = smoothCurrent[kShapeSection + i];
    glides.drive = VectorMath::splat<DoublePair>(smoothCurrent[kSidechainDrive]);
    glides.externalKey = VectorMath::splat<DoublePair>(smoothCurrent[kExternalKey]);
    return glides;
}

// The plate is read with the cathode value from before its update; "Density" sets how hard the
// stage is driven but not the nominal level.
inline DoublePair VantorEffect::valveStage(ValveState& state, const StageCoefficients& k, const ValveGlides& glides,
                                           DoublePair up)
{
    const DoublePair v = up * kGridDrive;
    const DoublePair e = processFirstOrder(glides.emphasisSection, v, state.emphasis);
    state.grid = state.grid + (e * glides.density - state.grid) * k.grid;
    const DoublePair plate = kPlateParabolas.read((state.grid - state.cathode) * kPlateCurve.inputScale + 0.5);
    state.cathode =
        state.cathode + ((kSupply - plate) * kCathodeResistance / kPlateResistance - state.cathode) * k.cathode;
    DoublePair a = plate - k.restPlate;
    a = processFirstOrder(k.coupling, a, state.coupling);
    a = a * glides.inverseDensity;
    return processFirstOrder(glides.deemphasisSection, a, state.deemphasis);
}

inline DoublePair VantorEffect::sideChain(SideChainState& state, const StageCoefficients& k,
                                          const SideChainGlides& glides, DoublePair program, DoublePair key,
                                          DoublePair& side)
{
    const DoublePair s0 = program + (key - program) * glides.externalKey;
    side = processFirstOrder(glides.shapeSection, s0, state.shape) + s0;
    const DoublePair amp = kSidechainParabolas.read(side * glides.drive * kSidechainCurve.inputScale + 0.5);
    const DoublePair m = processFirstOrder(k.detector, amp, state.detectorFilter);
    DoublePair d = VectorMath::abs(m) - (state.envelopeA + state.envelopeB);
    d = d <= 0.0 ? DoublePair {} : d;
    state.envelopeA = (d * k.attackA - state.envelopeA * k.releaseA) + state.envelopeA;
    state.envelopeB = (d * k.attackB - state.envelopeB * k.releaseB) + state.envelopeB;
    return state.envelopeB + state.envelopeA;
}

template <typename Sample>
void VantorEffect::processBlock(ProcessData& data, Sample** inputsAndKeys, Sample** outputs, int32 numSamples)
{
    // The state arrays hold two channels; the bus arrangements never offer more.
    const int32 numChannels = std::min({data.inputs[0].numChannels, data.outputs[0].numChannels, kMaxChannels});
    if (!frame) {
        OversamplingFrame::passUnchanged(inputsAndKeys, outputs, numChannels, numSamples);
        return;
    }
    double minGain = 1.0;
    if (runsPassThrough())
        passThrough(inputsAndKeys, outputs, numChannels, numSamples);
    else
        minGain = compress(inputsAndKeys, outputs, numChannels, numSamples);
    publishGainReduction(data, minGain);
}

template void VantorEffect::processBlock(ProcessData&, float**, float**, int32);
template void VantorEffect::processBlock(ProcessData&, double**, double**, int32);

// Once "Power" is off (or bypassed) and the glide has reached zero, the output is the delayed dry
// signal itself.
bool VantorEffect::runsPassThrough() const
{
    return smoothTarget[kPower] != 1.0 && smoothCurrent[kPower] <= kDoubleEpsilon;
}

template <typename Sample>
void VantorEffect::passThrough(Sample** inputsAndKeys, Sample** outputs, int32 numChannels, int32 numSamples)
{
    Needle now = needle;
    for (int32 n = 0; n < numSamples; ++n) {
        smoothTowards(smoothCurrent, smoothTarget, smoothCount, smoothCoef);
        for (int32 c = 0; c < numChannels; ++c)
            outputs[c][n] = static_cast<Sample>(frame->delayDry(c, inputsAndKeys[c][n]));
        moveNeedle(now, 0.0);
    }
    needle = now;
    vuLevel = now.position;
}

template <typename Sample>
double VantorEffect::compress(Sample** inputsAndKeys, Sample** outputs, int32 numChannels, int32 numSamples)
{
    double minGain = 1.0;
    for (int32 start = 0; start < numSamples; start += OversamplingFrame::kBlockLength)
        compressFrame(inputsAndKeys, outputs, numChannels, start,
                      std::min(numSamples - start, OversamplingFrame::kBlockLength), minGain);
    return minGain;
}

// The transformer stage runs over the block and the frame upsamples it and the key; the glides,
// the valve stage and the side chain run sample by sample, then the gain computer over the whole
// block, which no recursion feeds back; the frame then decimates the block, and the mix and the
// needle follow with the values each sample had.
template <typename Sample>
void VantorEffect::compressFrame(Sample** inputsAndKeys, Sample** outputs, int32 numChannels, int32 start, int32 count,
                                 double& minGain)
{
    BaseRateValues values[OversamplingFrame::kBlockLength];
    VantorGainBlock stages;
    const int32 C = numChannels;

    // Transformer stage at the host rate, then upsampling of the program and the key.
    transformBlock(inputsAndKeys, C, start, count, values);
    for (int32 c = 0; c < C; ++c)
        std::copy(inputsAndKeys[C + c] + start, inputsAndKeys[C + c] + start + count,
                  frame->blockInput(kMaxChannels + c));
    const bool keyed = keyHeard();
    for (int32 c = 0; c < C; ++c) {
        frame->interpolate(c, count);
        if (keyed)
            frame->interpolate(kMaxChannels + c, count);
        else
            frame->keepHistory(kMaxChannels + c, count);
    }

    runStages(count, keyed, values, stages);
    applyGains(C, count, values, stages, minGain);

    frame->decimate(C, count);
    mixBlock(inputsAndKeys, outputs, C, start, count, values);
}

// The needle is carried in a local through the block, out of reach of the stores into the dry
// path and the outputs; the channel count is a constant of the loop.
template <typename Sample>
void VantorEffect::mixBlock(Sample** inputs, Sample** outputs, int32 numChannels, int32 start, int32 count,
                            const BaseRateValues* values)
{
    const auto loop = [&](auto channels) {
        constexpr int32 C = decltype(channels)::value;
        const double scale = meterScale;
        const int32 mode = meterMode;
        Needle now = needle;
        for (int32 n = 0; n < count; ++n) {
            const BaseRateValues& v = values[n];
            double outPeak = 0.0;
            for (int32 c = 0; c < C; ++c) {
                const double dry = frame->delayDry(c, inputs[c][start + n]);
                const double out = ((frame->decimated(c, n) * v.outputGain - dry) * v.mix) * v.power + dry;
                trackPeak(outPeak, out * scale);
                outputs[c][start + n] = static_cast<Sample>(out);
            }
            const double source = mode == 0 ? v.inPeak : mode == 1 ? kVuZeroLevel * v.minGain : outPeak;
            moveNeedle(now, std::fabs(v.power * source));
        }
        needle = now;
        vuLevel = now.position;
    };
    withConstant<2, 1, 0>(numChannels, loop);
}

bool VantorEffect::keyHeard() const
{
    return smoothCurrent[kExternalKey] != 0.0 || smoothTarget[kExternalKey] != 0.0;
}

// An unheard key weighs 0 against the program: the program itself stands in for it. The cathode
// recursion of the valve stage is the loop's longest chain: each oversampled sample's side chain
// follows the next sample's valve stage, so that its work fills the time the chain waits.
void VantorEffect::runStages(int32 count, bool keyHeard, BaseRateValues* values, VantorGainBlock& stages)
{
    // The oversampling factor and whether the key is heard as constants of the loop, so that its
    // phases unroll and the key's test leaves it.
    const auto loop = [&](auto factor, auto keyed) {
        constexpr int32 F = decltype(factor)::value;
        constexpr bool heard = decltype(keyed)::value != 0;
        ValveState valveNow = valve;
        SideChainState sideChainNow = sideChainState;
        const StageCoefficients k = stageCoefficients();
        const PhasePair program = interpolatedPhases(0);
        const PhasePair key = interpolatedPhases(kMaxChannels);
        // The side chain of phase p of sample n, after that sample's valve stage, with its glides.
        const auto runSideChain = [&](int32 n, int32 p, const SideChainGlides& glides) {
            const int32 i = n * F + p;
            const DoublePair up = stages.program[i];
            stages.level[i] = sideChain(sideChainNow, k, glides, up, heard ? key.at(n, p) : up, stages.side[i]);
        };
        SideChainGlides previousGlides {};
        for (int32 n = 0; n < count; ++n) {
            // Every slot glides once the processing is set up, as it is wherever the stages run.
            smoothTowards(smoothCurrent, smoothTarget, kSmoothedCount, smoothCoef);
            BaseRateValues& v = values[n];
            v.power = smoothCurrent[kPower];
            v.mix = smoothCurrent[kMix];
            v.outputGain = smoothCurrent[kOutputGain];
            const ValveGlides glides = valveGlides();
            const SideChainGlides sideGlides = sideChainGlides();
            const DoublePair link = VectorMath::splat<DoublePair>(smoothCurrent[kLink]);
            const DoublePair torque = VectorMath::splat<DoublePair>(smoothCurrent[kTorque]);
            const DoublePair listen = VectorMath::splat<DoublePair>(smoothCurrent[kListen]);
            // Unrolled for every factor up to kMaxOversampling, which the compiler leaves rolled.
#pragma GCC unroll 4
            for (int32 p = 0; p < F; ++p) {
                const int32 i = n * F + p;
                stages.program[i] = valveStage(valveNow, k, glides, program.at(n, p));
                stages.link[i] = link;
                stages.torque[i] = torque;
                stages.listen[i] = listen;
                if (p > 0)
                    runSideChain(n, p - 1, sideGlides);
                else if (n > 0)
                    runSideChain(n - 1, F - 1, previousGlides);
            }
            previousGlides = sideGlides;
        }
        runSideChain(count - 1, F - 1, previousGlides);
        valve = valveNow;
        sideChainState = sideChainNow;
    };
    const auto forFactor = [&]() {
        withConstant<4, 2, 1>(oversampling, [&](auto factor) {
            withConstant<1, 0>(keyHeard ? 1 : 0, [&](auto keyed) { loop(factor, keyed); });
        });
    };
    if (stagesRunAvx2)
        runWithAvx2(forFactor);
    else
        forFactor();
}

// The group beyond the block's last element holds a level of 1 and no signal.
void VantorEffect::padLastGroup(VantorGainBlock& stages, int32 total)
{
    const int32 end =
        std::min((total + VantorGainKernels::kGroup - 1) / VantorGainKernels::kGroup * VantorGainKernels::kGroup,
                 VantorGainBlock::kLength);
    for (int32 i = total; i < end; ++i) {
        stages.level[i] = VectorMath::splat<DoublePair>(1.0);
        stages.link[i] = stages.torque[i] = stages.listen[i] = stages.program[i] = stages.side[i] = DoublePair {};
    }
}

void VantorEffect::applyGains(int32 numChannels, int32 count, BaseRateValues* values, VantorGainBlock& stages,
                              double& minGain)
{
    padLastGroup(stages, count * oversampling);
    VantorGainKernels::forThisProcess().run(stages, count * oversampling, numChannels == 2);
    // The channel count and the oversampling factor as constants of the loop.
    const auto store = [&](auto channels, auto factor) {
        constexpr int32 C = decltype(channels)::value;
        constexpr int32 F = decltype(factor)::value;
        double* outputs[kMaxChannels][kMaxOversampling];
        for (int32 c = 0; c < C; ++c)
            for (int32 p = 0; p < F; ++p)
                outputs[c][p] = frame->storedPhase(c, p);
        // Each lane keeps the smallest gain of its channel, without a branch, which falling gains
        // mispredict; a mono block's second lane holds no gain.
        DoublePair smallest = VectorMath::splat<DoublePair>(minGain);
        for (int32 n = 0; n < count; ++n) {
            for (int32 p = 0; p < F; ++p) {
                const DoublePair G = stages.gain[n * F + p];
                smallest = G < smallest ? G : smallest;
                writeChannels(C, stages.output[n * F + p], [&](int32 c, double out) { outputs[c][p][n] = out; });
            }
            values[n].minGain = C > 1 ? std::min(smallest[0], smallest[1]) : smallest[0];
        }
    };
    // Blocks reach the stages with one or two channels.
    withConstant<2, 1>(numChannels, [&](auto channels) {
        withConstant<4, 2, 1>(oversampling, [&](auto factor) { store(channels, factor); });
    });
    minGain = values[count - 1].minGain;
}

} // namespace TarnLib

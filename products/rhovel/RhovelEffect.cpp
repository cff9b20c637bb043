#include "products/rhovel/RhovelEffect.h"

#include "core/dsp/BiquadDesign.h"
#include "core/dsp/BiquadSection.h"
#include "core/dsp/DelayBuffer.h"
#include "core/dsp/OversamplingFrame.h"
#include "core/dsp/OversamplingKernels.h"
#include "core/dsp/Smoothing.h"
#include "core/entry/ProductContract.h"
#include "core/parameters/ParameterBuilders.h"
#include "core/parameters/TaperedParameter.h"
#include "products/rhovel/NoiseParameter.h"
#include "products/rhovel/PairedDelayView.h"
#include "products/rhovel/RhovelTables.h"
#include "products/rhovel/TapeNoise.h"
#include "products/rhovel/TapeSaturator.h"

#include "pluginterfaces/vst/ivstprocesscontext.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace TarnLib {

namespace {

// The smoothed power counts as settled at zero below the double epsilon.
constexpr double kPowerOffThreshold = 2.220446049250313e-16;

// Tape noise: ten draws summed and scaled to unit variance, with a rare crackle where the sum
// falls far below zero.
constexpr double kNoiseSumScale = 0.5477225575051661; // sqrt(0.3)
constexpr double kCrackleThreshold = -3.25;
constexpr double kCrackleScale = 38.459178204535355; // 10^(31.7 / 20)

// The hiss: a first-order high shelf of +12 dB at the tape speed's corner.
constexpr double kHissCorner = 10350.0;
constexpr double kHissGain = 3.9810717055349722;

// Centre rates of the transport modulation at "Fast".
constexpr double kWowCentre = 3.63;
constexpr double kFlutterCentre1 = 21.17;
constexpr double kFlutterCentre2 = 13.57;
constexpr double kHumFrequency = 50.0;

// "Age": the slew rate falls geometrically from 384000 to 2560 per second.
constexpr double kLogSlewFastest = 12.858397831569864; // ln 384000
constexpr double kLogSlewSlowest = 7.847762537473608;  // ln 2560
// The age feedback's low-pass at 430.35 Hz, in radians per second.
constexpr double kAgeCorner = 2703.968796944735;

// The modulated delay spans 4 ms.
constexpr double kModulationSeconds = 0.004;

// The saturator's output at the bias alone, taken off its output so that silence stays silent.
const double kSaturatorBiasOut = saturate(RhovelEffect::kSaturatorBias);

constexpr double kSqrtHalf = 0.7071067811865476;
constexpr double kSqrtTwo = 1.4142135623730951;

// A sum of ten draws, in steps, scaled to unit variance.
double unitNoise(double sumOfTen)
{
    return kNoiseSumScale * (sumOfTen * TapeNoise::kStepSize);
}

// The crackle that the noise value W sets off: a draw where W falls below the threshold.
double crackleOf(double W, TapeNoise& noise)
{
    return W < kCrackleThreshold ? noise.next() * kCrackleScale : 0.0;
}

// The noise values W and crackles of `count` values in the order of the shared sequence (a
// frame's channels sample by sample). Eight stretches of ten draws are formed side by side; a
// crackle moves the stretches after it one draw on, and they are formed again.
__attribute__((always_inline)) inline void drawNoise(TapeNoise& noise, int32 count, double* W, double* crackle)
{
    int32 v = 0;
    while (v < count) {
        DoublePair sums[TapeNoise::kSummedStretches / 2];
        noise.sumStretches(sums);
        for (int k = 0; k < TapeNoise::kSummedStretches && v < count; ++k) {
            noise.skipStretches(k + 1);
            W[v] = unitNoise(sums[k / 2][k % 2]);
            crackle[v] = crackleOf(W[v], noise);
            if (W[v++] < kCrackleThreshold)
                break;
        }
    }
}

// The same, compiled for SSE2 and for AVX2, which forms the sums of each set of four stretches in
// one register.
void drawNoiseSse2(TapeNoise& noise, int32 count, double* W, double* crackle)
{
    drawNoise(noise, count, W, crackle);
}

__attribute__((target("avx2"))) void drawNoiseAvx2(TapeNoise& noise, int32 count, double* W, double* crackle)
{
    drawNoise(noise, count, W, crackle);
}

} // namespace

//------------------------------------------------------------------------
// Parameters

void RhovelEffect::addParameters()
{
    addParameter(makeListParameter(STR16("Power"), kPowerId, {STR16("Off"), STR16("On")}, 1.0));
    addParameter(withPrecision(new RangeParameter(STR16("Wow Depth"), kWowDepthId, STR16("%"), 0.0, 100.0, 0.0), 1));
    addParameter(withPrecision(new RangeParameter(STR16("Wow Speed"), kWowSpeedId, STR16("%"), -100.0, 100.0, 0.0), 1));
    addParameter(
        withPrecision(new RangeParameter(STR16("Flutter Depth"), kFlutterDepthId, STR16("%"), 0.0, 100.0, 0.0), 1));
    addParameter(
        withPrecision(new RangeParameter(STR16("Flutter Speed"), kFlutterSpeedId, STR16("%"), -100.0, 100.0, 0.0), 1));
    addParameter(withPrecision(new RangeParameter(STR16("Dirt"), kDirtId, STR16("%"), 0.0, 100.0, 20.0), 1));
    addParameter(withPrecision(new RangeParameter(STR16("Age"), kAgeId, STR16("%"), 0.0, 100.0, 10.0), 1));
    addParameter(withPrecision(new NoiseParameter(STR16("Noise"), kNoiseId, nullptr, -120.0, -60.0, -120.0), 1));
    addParameter(withPrecision(new TaperedParameter(STR16("Low Cut Freq."), kLowCutFreqId, STR16("Hz"),
                                                    kLowCutFreqSteps, kCutFreqStepCount, 0.0),
                               1));
    addParameter(withPrecision(
        new RangeParameter(STR16("Low Cut Q"), kLowCutQId, nullptr, kSqrtHalf, kSqrtTwo, (kSqrtHalf + kSqrtTwo) / 2.0),
        2));
    addParameter(withPrecision(new TaperedParameter(STR16("High Cut Freq."), kHighCutFreqId, STR16("kHz"),
                                                    kHighCutFreqSteps, kCutFreqStepCount, 0.0),
                               1));
    addParameter(withPrecision(new RangeParameter(STR16("High Cut Q"), kHighCutQId, nullptr, kSqrtHalf, kSqrtTwo,
                                                  (kSqrtHalf + kSqrtTwo) / 2.0),
                               2));
    addParameter(withPrecision(new RangeParameter(STR16("Mix"), kMixId, STR16("%"), 0.0, 100.0, 100.0), 1));
    addParameter(withPrecision(new RangeParameter(STR16("Level"), kLevelId, STR16("dB"), -18.0, 18.0, 0.0), 1));
    addParameter(makeListParameter(STR16("Tape Speed"), kTapeSpeedId, {STR16("Slow"), STR16("Fast")}, 1.0));
}

//------------------------------------------------------------------------
// Mapping

void RhovelEffect::mapParameter(ParamID id)
{
    smoothingSettled = false;
    switch (id) {
    case kMasterBypassId:
    case kPowerId: mapPower(); break;
    case kWowDepthId: smoothTarget[kWowDepth] = 0.8 * getParamNormalized(kWowDepthId); break;
    case kFlutterDepthId: smoothTarget[kFlutterDepth] = 0.2 * getParamNormalized(kFlutterDepthId); break;
    case kDirtId: mapDirt(); break;
    case kAgeId: mapAge(); break;
    case kMixId: smoothTarget[kMix] = getParamNormalized(kMixId); break;
    case kLevelId: smoothTarget[kLevel] = std::pow(10.0, plainValue(kLevelId) * 0.05); break;
    case kLowCutFreqId:
    case kLowCutQId: mapLowCut(); break;
    case kHighCutFreqId:
    case kHighCutQId: mapHighCut(); break;
    case kWowSpeedId:
    case kFlutterSpeedId:
    case kNoiseId:
    case kTapeSpeedId: mapTapeSpeed(); break;
    default: break;
    }
}

void RhovelEffect::mapPower()
{
    smoothTarget[kPower] = !isBypassed() && getParamNormalized(kPowerId) >= 0.5 ? 1.0 : 0.0;
}

// 0.01 (-40 dB) at 0 up to 10 (+20 dB) at 1.
void RhovelEffect::mapDirt()
{
    smoothTarget[kDrive] = std::pow(10.0, 60.0 * getParamNormalized(kDirtId) * 0.05 - 2.0);
}

void RhovelEffect::mapAge()
{
    const double n = getParamNormalized(kAgeId);
    const double a = n * n * n;
    smoothTarget[kAgeFeedback] = 0.8 * a;
    smoothTarget[kAgeGain] = 0.964 * std::pow(10.0, -0.2 * a);
    smoothTarget[kAgeSlew] = std::exp((kLogSlewSlowest - kLogSlewFastest) * n + kLogSlewFastest) / oversampledRate();
}

void RhovelEffect::mapLowCut()
{
    designBiquad(&smoothTarget[kLowCut], HighPass, oversampledRate(), plainValue(kLowCutFreqId), plainValue(kLowCutQId),
                 1.0, -1.0);
}

void RhovelEffect::mapHighCut()
{
    designBiquad(&smoothTarget[kHighCut], LowPass, oversampledRate(), plainValue(kHighCutFreqId) * 1000.0,
                 plainValue(kHighCutQId), 1.0, -1.0);
}

// The tape speed scales the hiss corner and the transport rates and selects the equaliser; the
// noise level and the two speed controls belong to the same group.
void RhovelEffect::mapTapeSpeed()
{
    const bool fast = getParamNormalized(kTapeSpeedId) > 0.5;
    const double e = fast ? 1.0 : 0.5;
    const int32 row = fast ? 1 : 0;

    smoothTarget[kNoiseGain] = getParamNormalized(kNoiseId) != 0.0 ? std::pow(10.0, plainValue(kNoiseId) * 0.05) : 0.0;
    designBiquad(&smoothTarget[kHiss], HighShelf1, getSampleRate(), e * kHissCorner, 1.0, kHissGain, -1.0);
    smoothTarget[kWowFreq] = std::pow(3.0, (getParamNormalized(kWowSpeedId) - 0.5) * 2.0) * e * kWowCentre;
    const double f = std::pow(4.0, (getParamNormalized(kFlutterSpeedId) - 0.5) * 2.0) * e;
    smoothTarget[kFlutterFreq1] = f * kFlutterCentre1;
    smoothTarget[kFlutterFreq2] = f * kFlutterCentre2;
    for (int32 k = 0; k < kTapeEqSectionCount; ++k) {
        const TapeEqSection& section = kTapeEqTable[row][k];
        designBiquad(&smoothTarget[kTapeEq + kBiquadCoefficientCount * k], section.type, oversampledRate(),
                     section.frequency, section.q, std::pow(10.0, section.gainDb * 0.05), -1.0);
    }
}

//------------------------------------------------------------------------
// Set-up and activation

tresult PLUGIN_API RhovelEffect::setupProcessing(ProcessSetup& setup)
{
    const tresult result = OskelEffect::setupProcessing(setup);
    if (result != kResultOk)
        return result;
    const double fs = setup.sampleRate;
    smoothCoef = 1.0 - std::exp(-20.0 / fs);
    smoothingSettled = false;
    smoothCount = kSmoothedCount;
    oversampling = oversamplingFactorFor(fs);
    tapeRunsAvx2 = OversamplingKernels::wideForThisProcess();

    for (TapeOscillator* oscillator : {&hum, &wow, &flutter1, &flutter2})
        oscillator->increment = 1.0 / fs;
    hum.setFrequency(kHumFrequency, 0.02);
    wow.setFrequency(kWowCentre, 1.0 / kWowCentre);
    flutter1.setFrequency(kFlutterCentre1, 1.0 / kFlutterCentre1);
    flutter2.setFrequency(kFlutterCentre2, 1.0 / kFlutterCentre2);

    modulationLength = oversampling * fs * kModulationSeconds;
    createHistories();
    ageCoef = 1.0 - std::exp(-kAgeCorner / (oversampling * fs));
    return kResultOk;
}

void RhovelEffect::createHistories()
{
    OversamplingFrame::replace(frame, kHistoryChannels, 0, oversampling);
    DelayBuffer::replace(modulationDelay, kMaxChannels, static_cast<int32>(std::ceil(modulationLength)));
}

void RhovelEffect::resetState()
{
    std::copy(smoothTarget, smoothTarget + smoothCount, smoothCurrent);
    smoothingSettled = false;
    for (TapeOscillator* oscillator : {&hum, &wow, &flutter1, &flutter2})
        oscillator->time = 0.0;
    std::fill(&filterState[0][0][0], &filterState[0][0][0] + sizeof(filterState) / sizeof(double), 0.0);
    std::fill(hissState, hissState + kMaxChannels, 0.0);
    std::fill(ageState, ageState + kMaxChannels, 0.0);
    std::fill(slewState, slewState + kMaxChannels, 0.0);
    if (frame)
        frame->clear();
    if (modulationDelay)
        modulationDelay->clear();
}

//------------------------------------------------------------------------
// Processing

template <typename Sample>
void RhovelEffect::processBlock(ProcessData& data, Sample** inputs, Sample** outputs, int32 numSamples)
{
    if (data.processContext)
        transportRunning = (data.processContext->state & (ProcessContext::kPlaying | ProcessContext::kRecording)) != 0;
    const int32 channels =
        std::min({data.inputs[0].numChannels, data.outputs[0].numChannels, static_cast<int32>(kMaxChannels)});
    if (!frame) {
        OversamplingFrame::passUnchanged(inputs, outputs, channels, numSamples);
        return;
    }
    if (smoothTarget[kPower] != 1.0 && smoothCurrent[kPower] <= kPowerOffThreshold)
        processOff(inputs, outputs, channels, numSamples);
    else
        processOn(inputs, outputs, channels, numSamples);
}

template void RhovelEffect::processBlock(ProcessData&, float**, float**, int32);
template void RhovelEffect::processBlock(ProcessData&, double**, double**, int32);

// Power settled off: only the smoothing and the dry delay move.
template <typename Sample>
void RhovelEffect::processOff(Sample** inputs, Sample** outputs, int32 channels, int32 numSamples)
{
    for (int32 s = 0; s < numSamples; ++s) {
        smoothTowards(smoothCurrent, smoothTarget, smoothCount, smoothCoef);
        for (int32 ch = 0; ch < channels; ++ch)
            outputs[ch][s] = static_cast<Sample>(frame->delayDry(ch, inputs[ch][s]));
    }
}

template <typename Sample>
void RhovelEffect::processOn(Sample** inputs, Sample** outputs, int32 channels, int32 numSamples)
{
    TapeNoise noise = TapeNoise::resume();
    for (int32 start = 0; start < numSamples; start += OversamplingFrame::kBlockLength)
        processFrame(inputs, outputs, channels, start, std::min(numSamples - start, OversamplingFrame::kBlockLength),
                     noise);
    noise.suspend();
}

// The base-rate stages run over the block, keeping each sample's smoothed values, and the frame
// upsamples their output; the tape runs sample by sample with those values, both channels side by
// side; the frame then decimates the whole block, and the mix follows.
template <typename Sample>
void RhovelEffect::processFrame(Sample** inputs, Sample** outputs, int32 channels, int32 start, int32 count,
                                TapeNoise& noise)
{
    TapeSample values[OversamplingFrame::kBlockLength];
    const double L = modulationLength;
    // The interpolated read takes D(i) and D(i + 1); keep both inside the history at any rate.
    const int32 lastReadIndex = modulationDelay->length - 2;
    // Settled smoothed values hold for the whole block: every sample reads those of the first.
    const bool moving = !smoothingSettled;
    const auto sampleCurrent = [&](int32 n) { return values[moving ? n : 0].current; };
    double lastStart[kSmoothedCount];
    if (!moving)
        broadcastCurrent(values[0].current);
    // The frame's noise, drawn ahead of the per-sample stages so that its serial chain runs alone.
    double W[OversamplingFrame::kBlockLength * kMaxChannels];
    double crackle[OversamplingFrame::kBlockLength * kMaxChannels];
    if (tapeRunsAvx2)
        drawNoiseAvx2(noise, count * channels, W, crackle);
    else
        drawNoiseSse2(noise, count * channels, W, crackle);

    for (int32 n = 0; n < count; ++n) {
        double* current = smoothCurrent;
        if (moving) {
            if (n == count - 1)
                std::copy(current, current + smoothCount, lastStart);
            smoothTowards(current, smoothTarget, smoothCount, smoothCoef);
            broadcastCurrent(values[n].current);
            // Settled frequencies leave the oscillators as they are.
            wow.retune(current[kWowFreq]);
            flutter1.retune(current[kFlutterFreq1]);
            flutter2.retune(current[kFlutterFreq2]);
        }

        // Without depth or noise the sines would be multiplied by 0: they are not formed.
        const double wowDepth = current[kWowDepth] != 0.0 ? current[kWowDepth] * 0.5 * (wow.value() + 1.0) : 0.0;
        const double flutterDepth =
            current[kFlutterDepth] != 0.0
                ? current[kFlutterDepth] * 0.5 * (saturate(flutter1.value() + flutter2.value()) + 1.0)
                : 0.0;
        TapeSample& v = values[n];
        v.humValue = current[kNoiseGain] != 0.0 ? hum.value() * current[kNoiseGain] : 0.0;
        for (TapeOscillator* oscillator : {&wow, &flutter1, &flutter2, &hum})
            oscillator->advance();
        const double d = (wowDepth + flutterDepth) * L;
        v.readIndex = std::min(static_cast<int32>(d), lastReadIndex);
        v.fraction = d - v.readIndex;

        // Noise and the input stage, at the base rate.
        for (int32 ch = 0; ch < channels; ++ch) {
            const double x = inputs[ch][start + n];
            const double y = processFirstOrder(&current[kHiss], W[n * channels + ch], hissState[ch]);
            frame->blockInput(ch)[n] = x + (y + crackle[n * channels + ch]) * current[kNoiseGain];
        }
    }
    // A step that left every bit as it was leaves the same values for every later step.
    if (moving)
        smoothingSettled = std::memcmp(lastStart, smoothCurrent, smoothCount * sizeof(double)) == 0;
    for (int32 ch = 0; ch < channels; ++ch)
        frame->interpolate(ch, count);

    // The tape itself, at the oversampled rate.
    if (channels > 0) {
        if (tapeRunsAvx2)
            runTapeAvx2(values, !moving, channels, count);
        else
            runTapeSse2(values, !moving, channels, count);
    }

    // Back to the base rate, mix, level and power.
    frame->decimate(channels, count);
    for (int32 n = 0; n < count; ++n) {
        const double p = sampleCurrent(n)[kPower][0];
        const double m = sampleCurrent(n)[kMix][0];
        const double l = sampleCurrent(n)[kLevel][0];
        for (int32 ch = 0; ch < channels; ++ch) {
            const double dry = frame->delayDry(ch, inputs[ch][start + n]);
            const double y = frame->decimated(ch, n);
            outputs[ch][start + n] = static_cast<Sample>(dry + p * (l * (dry + m * (y - dry)) - dry));
        }
    }
}

// Each form runs the loop with the channel count as a constant, so that the steps' choices
// between one and two channels are settled where the loop is compiled.
void RhovelEffect::runTapeSse2(const TapeSample* samples, bool sharedCurrent, int32 channels, int32 count)
{
    if (channels == 2)
        runTape(samples, sharedCurrent, 2, count);
    else
        runTape(samples, sharedCurrent, 1, count);
}

__attribute__((target("avx2"))) void RhovelEffect::runTapeAvx2(const TapeSample* samples, bool sharedCurrent,
                                                               int32 channels, int32 count)
{
    if (channels == 2)
        runTape(samples, sharedCurrent, 2, count);
    else
        runTape(samples, sharedCurrent, 1, count);
}

inline void RhovelEffect::runTape(const TapeSample* samples, bool sharedCurrent, int32 channels, int32 count)
{
    TapeRecursions recursions = loadTapeRecursions(channels);
    PairedDelayView delay(*modulationDelay, channels);
    // Each phase's values are read and stored in place, through one pointer per channel and phase.
    double* phases[kMaxChannels][kMaxOversampling];
    for (int32 ch = 0; ch < channels; ++ch)
        for (int32 j = 0; j < oversampling; ++j)
            phases[ch][j] = frame->storedPhase(ch, j);
    const auto store = [&](const PendingSlew& step, DoublePair y) {
        writeChannels(channels, y, [&](int32 ch, double value) { phases[ch][step.phase][step.n] = value; });
    };
    // The steps whose slew limiter waits, the oldest first; an entry without smoothed values holds
    // no step.
    PendingSlew pending[kSlewLag] {};
    for (int32 n = 0; n < count; ++n) {
        const TapeSample& v = samples[n];
        const DoublePair* current = samples[sharedCurrent ? 0 : n].current;
        const int32 i = v.readIndex;
        for (int32 j = 0; j < oversampling; ++j) {
            delay.push(readChannels(channels, [&](int32 ch) { return phases[ch][j][n]; }));
            const DoublePair Di = delay.past(i);
            const DoublePair Dnext = delay.past(i + 1);
            const DoublePair x = Di + (Dnext - Di) * v.fraction;
            const DoublePair z = ageInput(current, tapeEqualiser(current, x, recursions), v.humValue, recursions);
            // The slew limiter of the step kSlewLag steps back saturates beside this step's age stage.
            const PendingSlew due = pending[0];
            const DoubleQuad saturated = saturate(joined(z, due.current ? slewInput(due, recursions) : z));
            std::copy(pending + 1, pending + kSlewLag, pending);
            pending[kSlewLag - 1] = ageStep(current, lowHalf(saturated), n, j, recursions);
            if (due.current)
                store(due, slewStep(due, highHalf(saturated), recursions));
        }
    }
    for (const PendingSlew& step : pending) {
        if (step.current)
            store(step, slewStep(step, saturate(slewInput(step, recursions)), recursions));
    }
    delay.finish();
    storeTapeRecursions(recursions, channels);
}

void RhovelEffect::broadcastCurrent(DoublePair* current) const
{
    for (int32 k = 0; k < kSmoothedCount; ++k)
        current[k] = inEveryLane<DoublePair>(smoothCurrent[k]);
}

inline DoublePair RhovelEffect::tapeEqualiser(const DoublePair* current, DoublePair x, TapeRecursions& r)
{
    DoublePair v = x;
    for (int32 k = 0; k < kTapeEqSectionCount; ++k)
        v = processBiquad(&current[kTapeEq + kBiquadCoefficientCount * k], v, r.filters[kTapeEqSection + k]);
    return v;
}

inline DoublePair RhovelEffect::ageInput(const DoublePair* current, DoublePair v, double humValue,
                                         const TapeRecursions& r)
{
    return (v + humValue) * current[kDrive] + r.age + kSaturatorBias;
}

inline DoublePair RhovelEffect::slewInput(const PendingSlew& step, const TapeRecursions& r)
{
    return (step.target - r.slew) / step.current[kAgeSlew];
}

inline RhovelEffect::PendingSlew RhovelEffect::ageStep(const DoublePair* current, DoublePair saturated, int32 n,
                                                       int32 phase, TapeRecursions& r) const
{
    const DoublePair a = saturated - kSaturatorBiasOut;
    r.age = r.age + (a * current[kAgeFeedback] - r.age) * ageCoef;
    return PendingSlew {a * current[kAgeGain] / current[kDrive], current, n, phase};
}

inline DoublePair RhovelEffect::slewStep(const PendingSlew& step, DoublePair saturated, TapeRecursions& r)
{
    r.slew = r.slew + saturated * step.current[kAgeSlew];
    const DoublePair lowCut = processBiquad(&step.current[kLowCut], r.slew, r.filters[kLowCutSection]);
    return processBiquad(&step.current[kHighCut], lowCut, r.filters[kHighCutSection]);
}

RhovelEffect::TapeRecursions RhovelEffect::loadTapeRecursions(int32 channels) const
{
    TapeRecursions r;
    for (int32 s = 0; s < kSectionCount; ++s)
        for (int32 k = 0; k < 2; ++k)
            r.filters[s][k] = readChannels(channels, [&](int32 ch) { return filterState[s][ch][k]; });
    r.age = readChannels(channels, [&](int32 ch) { return ageState[ch]; });
    r.slew = readChannels(channels, [&](int32 ch) { return slewState[ch]; });
    return r;
}

void RhovelEffect::storeTapeRecursions(const TapeRecursions& r, int32 channels)
{
    for (int32 s = 0; s < kSectionCount; ++s)
        for (int32 k = 0; k < 2; ++k)
            writeChannels(channels, r.filters[s][k], [&](int32 ch, double x) { filterState[s][ch][k] = x; });
    writeChannels(channels, r.age, [&](int32 ch, double x) { ageState[ch] = x; });
    writeChannels(channels, r.slew, [&](int32 ch, double x) { slewState[ch] = x; });
}

} // namespace TarnLib

/*
 * Computes the effect's output sample by sample in double precision, as a yardstick for the real
 * DSP. set() maps the parameter values to targets, smooth() moves the current values towards them
 * once per sample, and the audio code reads the current values. With power on, a sample gets
 * noise, is oversampled, passes a modulated delay, the tape equaliser, a saturator with feedback,
 * a slew limit and two cut filters, and is then decimated and mixed with the delayed dry signal.
 * State carries over between process() calls; restart() clears it and makes the current values
 * jump to the targets.
 */
#include "tests/products/rhovel/RhovelReferenceModel.h"

#include <algorithm>
#include <cmath>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace TarnTest {
namespace {

const double pi = 3.141592653589793;
const double sqrtHalf = 0.7071067811865476;
const double sqrtTwo = 1.4142135623730951;

// The cut-frequency tapers: eleven points at normalised k / 10.
const double lowCutTaper[11] = {10, 15.849, 25.119, 39.811, 63.096, 100, 158.489, 251.189, 398.107, 630.957, 1000};
const double highCutTaper[11] = {35, 24.5279, 17.1892, 12.0461, 8.4419, 5.9161, 4.146, 2.9055, 2.0362, 1.4269, 1};

// The tape equaliser, row 0 "Slow" and row 1 "Fast": type, Hz, Q, dB.
struct EqEntry
{
    RhovelReferenceModel::SectionType type;
    double frequency, q, gainDb;
};
// The row is picked by `fast ? 1 : 0` in mapAll(), and entry k fills the five coefficients from
// kTapeEq + 5 * k. The dB value becomes a factor there, so 0 for the pass filters means unity
// gain.
const EqEntry tapeEq[2][6] = {{{RhovelReferenceModel::kHighPass, 12.47, 0.93, 0},
                               {RhovelReferenceModel::kPeak, 23.75, 1.5, -1.51},
                               {RhovelReferenceModel::kPeak, 43.38, 1.21, 1.72},
                               {RhovelReferenceModel::kPeak, 62.3, 1.21, -0.93},
                               {RhovelReferenceModel::kPeak, 1300, 0.41, 0.43},
                               {RhovelReferenceModel::kLowPass, 12750, 0.75, 0}},
                              {{RhovelReferenceModel::kHighPass, 19.51, 0.95, 0},
                               {RhovelReferenceModel::kPeak, 51.21, 1.21, -1.21},
                               {RhovelReferenceModel::kPeak, 82.37, 1.31, 2.13},
                               {RhovelReferenceModel::kPeak, 127.3, 1.23, -1.23},
                               {RhovelReferenceModel::kPeak, 1620, 0.53, 0.41},
                               {RhovelReferenceModel::kLowPass, 25500, 0.8, 0}}};

// The saturator's bias, 10^(-53.75 / 20).
const double bias = 0.002053525026457146;

double taper(const double* points, double v)
{
    const double x = std::min(std::max(v, 0.0), 1.0) * 10;
    const int i = static_cast<int>(x);
    const int j = std::min(i + 1, 10);
    return (points[j] - points[i]) * (x - i) + points[i];
}

double sinc(double x)
{
    // sin(x) / x tends to 1 at zero, where the division itself would give NaN.
    return std::fabs(x) <= 2.220446049250313e-16 ? 1.0 : std::sin(x) / x;
}

// Dolph-Chebyshev window of N points with side lobes at r, value at position n.
double dolphChebyshev(double n, int N, double r)
{
    if (n < 0 || n > N - 1)
        return 0;
    const double half = (N - 1) / 2.0;
    // x0 is where the Chebyshev polynomial of order N - 1 reaches 1 / r, which sets the side-lobe
    // level.
    const double x0 = std::cosh(std::acosh(1 / r) / (N - 1));
    double S1 = 0, S2 = 0;
    for (int k = 1; k <= half; ++k) {
        const double t = x0 * std::cos(pi * k / N);
        // acosh needs an argument of at least 1. k stays at or below (N - 1) / 2, so the cosine
        // and t are positive and the first branch gets t > 1.
        const double T = std::fabs(t) > 1 ? std::cosh((N - 1) * std::acosh(t)) : std::cos((N - 1) * std::acos(t));
        S1 += T;
        S2 += T * std::cos(2 * pi * k * (n - half) / N);
    }
    // At the centre, n = half, S2 equals S1 and the window is exactly 1.
    return (1 + 2 * r * S2) / (1 + 2 * r * S1);
}

double window(double n, int N)
{
    return dolphChebyshev(n, N, 0.00025118864315095795); // -72 dB
}

// Tap m of the windowed-sinc low-pass of half length 16 at factor L and cutoff fc, scaled by
// `gain` (L for the rows of the interpolation kernel, 1 for the decimation kernel).
double sincTap(int m, int L, double fc, double gain)
{
    // Without oversampling the cutoff is pi, so the sinc vanishes at the taps other than the
    // centre one (up to rounding) and the kernel is a plain delay of 16 samples; `fc` has no
    // effect then.
    const double wc = L == 1 ? pi : pi * fc / L;
    const int N = 2 * 16 * L + 1;
    return window(m, N) * gain * (wc / pi) * sinc((m - 16 * L) * wc);
}

// A value of a parameter with one step: floor(steps * v + 1.1920929e-07) / steps, the product
// and the sum rounded to single precision.
double quantised(double v)
{
    // 1.0 gives 1 and 0.5 gives 0. The small addend lifts a value one float step short of 1 to the
    // upper state.
    const int steps = 1;
    const float product = static_cast<float>(steps * v);
    const float sum = product + 1.1920929e-07f;
    return std::floor(sum) / steps;
}

bool isList(ParamID id)
{
    return id == 'Powr' || id == 'TpSp' || id == 'MByp';
}

} // namespace

// A xorshift generator whose right shift is arithmetic. `x` is the state and is advanced in place;
// zero maps to zero, so a zero seed yields silence. The result lies in [-1, 1).
double RhovelReferenceModel::nextNoise(uint32& x)
{
    x = x ^ (x << 13);
    const uint32 signCopies = (x & 0x80000000u) ? 0xFE000000u : 0u; // arithmetic shift by 7
    x = x ^ ((x >> 7) | signCopies);
    x = x ^ (x << 17);
    return static_cast<int32>(x) * 4.656612873077393e-10; // 2^-31
}

// A rational, tanh-like curve. It is odd, has a slope of about 1.004 at zero (2.4555 / 2.4451) and
// levels off near 1.008 (0.8212 / 0.8146), so its output can slightly exceed 1.
double RhovelReferenceModel::saturate(double x)
{
    const double ax = std::fabs(x);
    const double x2 = x * x;
    return x * (0.821226666969744 * ax * x2 + 0.893229853513558 * x2 + 2.45550750702956 * ax + 2.45550750702956) /
           (std::fabs(0.814642734961073 * x * ax + x) * (x2 + 2.44506634652299) + 2.44506634652299);
}

std::vector<double> RhovelReferenceModel::designSection(SectionType type, double rate, double frequency, double q,
                                                        double gain)
{
    // Keeps the frequency just below half the rate. Beyond it the sine, and with it alpha, would
    // turn negative and the pass and peak filters would become unstable.
    const double f = frequency >= 0.4975 * rate ? 0.4975 * rate : frequency;
    const double w = 2 * pi * f / rate;
    const double s = std::sin(w), c = std::cos(w);
    const double A = std::sqrt(gain);
    const double K = gain > 1 ? gain : 1 / gain;
    const double alpha = s / (2 * q);
    double B0 = 0, B1 = 0, B2 = 0, A0 = 1, A1 = 0, A2 = 0;
    switch (type) {
    case kHighShelf1:
        B0 = K * (1 + c) + s;
        B1 = s - K * (1 + c);
        A0 = 1 + c + s;
        A1 = s - 1 - c;
        // The shelf is built as a boost by K >= 1, with gain 1 at DC and K at half the rate. For a
        // cut, swapping numerator and denominator inverts it to 1 / K.
        if (gain < 1) {
            std::swap(B0, A0);
            std::swap(B1, A1);
        }
        break;
    case kLowPass:
        B0 = gain * (1 - c) / 2;
        B1 = gain * (1 - c);
        B2 = gain * (1 - c) / 2;
        A0 = 1 + alpha;
        A1 = -2 * c;
        A2 = 1 - alpha;
        break;
    case kHighPass:
        B0 = gain * (1 + c) / 2;
        B1 = gain * -(1 + c);
        B2 = gain * (1 + c) / 2;
        A0 = 1 + alpha;
        A1 = -2 * c;
        A2 = 1 - alpha;
        break;
    // At the centre frequency the gain is A / (1 / A) = A squared, which is `gain`; that is why A
    // is its square root.
    case kPeak:
        B0 = 1 + alpha * A;
        B1 = -2 * c;
        B2 = 1 - alpha * A;
        A0 = 1 + alpha / A;
        A1 = -2 * c;
        A2 = 1 - alpha / A;
        break;
    }
    // The order b0, b1, a1, b2, a2 is the one section() reads and must stay the same in both.
    return {B0 / A0, B1 / A0, A1 / A0, B2 / A0, A2 / A0};
}

double RhovelReferenceModel::plain(ParamID id, double n)
{
    switch (id) {
    case 'WwSp':
    case 'FlSp': return -100 + n * 200;
    case 'Nois': return -120 + n * 60;
    case 'LoCt': return taper(lowCutTaper, n);
    case 'HiCt': return taper(highCutTaper, n);
    case 'LoCQ':
    case 'HiCQ': return sqrtHalf + n * (sqrtTwo - sqrtHalf);
    case 'Levl': return -18 + n * 36;
    default: return n * 100;
    }
}

// Advancing before storing leaves `newest` on the value just written; the wrap overwrites the
// oldest one.
void RhovelReferenceModel::History::write(double x)
{
    newest = (newest + 1) % values.size();
    values[newest] = x;
}

RhovelReferenceModel::ChannelState::ChannelState(size_t decimationLength, size_t modulationLength)
: decimation(decimationLength), modulation(modulationLength)
{}

// 44100 Hz runs at factor 4 (176400 Hz inside), 96000 at 2 and 192000 at 1. The smoothing
// coefficient has a time constant of 1 / 20 s, and the modulation span is 4 ms: 705.6 samples at
// 176400 Hz, stored in 706.
RhovelReferenceModel::RhovelReferenceModel(double sampleRate, int32 count, int32 noiseSeed)
: fs(sampleRate), factor(sampleRate < 50000    ? 4
                         : sampleRate < 100000 ? 2
                                               : 1),
  fo(factor * sampleRate), numChannels(count),
  noise(static_cast<uint32>(noiseSeed)), values {{'Powr', 1.0}, {'WowP', 0.0}, {'WwSp', 0.5}, {'Fltt', 0.0},
                                                 {'FlSp', 0.5}, {'Dirt', 0.2}, {'AgeP', 0.1}, {'Nois', 0.0},
                                                 {'LoCt', 0.0}, {'LoCQ', 0.5}, {'HiCt', 0.0}, {'HiCQ', 0.5},
                                                 {'MixP', 1.0}, {'Levl', 0.5}, {'TpSp', 1.0}},
  smoothTarget(kSlotCount, 0.0), smoothCurrent(kSlotCount, 0.0), smoothCoef(1 - std::exp(-20 / sampleRate)),
  modulationLength(factor * sampleRate * 0.004), ageCoef(1 - std::exp(-2703.968796944735 / fo))
{
    // Each phase row takes every factor-th tap and has 33 entries. In rows above 0 the last index
    // lies past the window, as in 3 + 32 * 4 = 131 > 128, and gives zero.
    for (int p = 0; p < factor; ++p)
        for (int k = 0; k <= 32; ++k)
            interpolationKernel.push_back(sincTap(p + k * factor, factor, 0.995, factor));
    for (int m = 0; m < 32 * factor + 1; ++m)
        decimationKernel.push_back(sincTap(m, factor, 0.95, 1));

    // The oscillators count in seconds and advance once per input sample, not per oversampled one.
    for (Oscillator* o : {&wow, &flutter1, &flutter2, &hum})
        o->increment = 1 / fs;
    hum.frequency = 50;
    hum.period = 0.02;
    wow.frequency = 3.63;
    wow.period = 1 / 3.63;
    flutter1.frequency = 21.17;
    flutter1.period = 1 / 21.17;
    flutter2.frequency = 13.57;
    flutter2.period = 1 / 13.57;

    for (int32 ch = 0; ch < numChannels; ++ch)
        channels.emplace_back(size_t(32 * factor + 1), static_cast<size_t>(std::ceil(modulationLength)));
    // The targets must exist before restart() copies them; otherwise the smoothing would start
    // from zero.
    mapAll();
    restart();
}

void RhovelReferenceModel::set(ParamID id, double normalized)
{
    const double v = isList(id) ? quantised(normalized) : normalized;
    // Bypass is kept apart from the parameter values and acts through the power target, so it
    // fades like Power does.
    if (id == 'MByp')
        bypass = v >= 0.5;
    else
        values[id] = v;
    mapAll();
}

void RhovelReferenceModel::designInto(int32 slot, SectionType type, double rate, double frequency, double q,
                                      double gain)
{
    const std::vector<double> coefficients = designSection(type, rate, frequency, q, gain);
    std::copy(coefficients.begin(), coefficients.end(), smoothTarget.begin() + slot);
}

// Every target from the parameter values.
void RhovelReferenceModel::mapAll()
{
    auto n = [this](ParamID id) { return values.at(id); };
    auto p = [this](ParamID id) { return plain(id, values.at(id)); };
    double* t = smoothTarget.data();

    t[kPower] = !bypass && n('Powr') >= 0.5 ? 1.0 : 0.0;
    // The depth factors 0.8 and 0.2 share out the modulation span, so wow and flutter together
    // stay within it.
    t[kWowDepth] = 0.8 * n('WowP');
    t[kFlutterDepth] = 0.2 * n('Fltt');
    // Dirt spans 60 dB: 0 gives 0.01, 0.2 about 0.04 and 1 gives 10.
    t[kDrive] = std::pow(10.0, 60 * n('Dirt') * 0.05 - 2);
    const double a = n('AgeP') * n('AgeP') * n('AgeP');
    t[kAgeFeedback] = 0.8 * a;
    t[kAgeGain] = 0.964 * std::pow(10.0, -0.2 * a);
    // Interpolated on a logarithmic scale, from about 384000 per second at Age 0 down to 2560 at
    // Age 1; dividing by fo makes it a step per oversampled sample.
    t[kAgeSlew] = std::exp((7.847762537473608 - 12.858397831569864) * n('AgeP') + 12.858397831569864) / fo;
    t[kMix] = n('MixP');
    t[kLevel] = std::pow(10.0, p('Levl') * 0.05);
    designInto(kLowCut, kHighPass, fo, p('LoCt'), p('LoCQ'), 1.0);
    designInto(kHighCut, kLowPass, fo, p('HiCt') * 1000, p('HiCQ'), 1.0);

    const bool fast = n('TpSp') > 0.5;
    const double e = fast ? 1.0 : 0.5;
    // Noise 0 means none at all, not the -120 dB the linear scale would give. The same gain scales
    // hiss, crackle and hum.
    t[kNoiseGain] = n('Nois') != 0 ? std::pow(10.0, p('Nois') * 0.05) : 0.0;
    // Designed at fs, since the hiss is added before oversampling; the other filters run at fo.
    designInto(kHiss, kHighShelf1, fs, e * 10350, 1.0, 3.9810717055349722);
    // Wow speed runs from a third to three times the base: 1.21 to 10.89 Hz on "Fast" and half
    // that on "Slow". Flutter below runs from a quarter to four times.
    t[kWowFreq] = std::pow(3.0, (n('WwSp') - 0.5) * 2) * e * 3.63;
    const double f = std::pow(4.0, (n('FlSp') - 0.5) * 2) * e;
    t[kFlutterFreq1] = f * 21.17;
    t[kFlutterFreq2] = f * 13.57;
    for (int k = 0; k < 6; ++k) {
        const EqEntry& entry = tapeEq[fast ? 1 : 0][k];
        designInto(kTapeEq + 5 * k, entry.type, fo, entry.frequency, entry.q, std::pow(10.0, entry.gainDb * 0.05));
    }
}

// The noise generator is left where it is, so a run after restart() gets other noise than the
// first one.
void RhovelReferenceModel::restart()
{
    smoothCurrent = smoothTarget;
    for (Oscillator* o : {&wow, &flutter1, &flutter2, &hum})
        o->time = 0;
    for (ChannelState& state : channels)
        state = ChannelState(state.decimation.size(), state.modulation.size());
}

RhovelReferenceModel::Channels RhovelReferenceModel::process(const Channels& input)
{
    Channels output(input.size(), std::vector<double>(input.front().size(), 0.0));
    // Power settled off, tested once per block: only the smoothing and the dry delay move.
    const bool off = smoothTarget[kPower] != 1.0 && smoothCurrent[kPower] <= 2.220446049250313e-16;
    // Power decays with a 50 ms time constant and needs about 1.8 s to drop below the threshold,
    // after which the next block takes the off path.
    for (size_t n = 0; n < input.front().size(); ++n) {
        if (off)
            processOffSample(input, output, n);
        else
            processOnSample(input, output, n);
    }
    return output;
}

// Filter coefficients are smoothed like any other value, five slots per section. Both sample paths
// call this once, so values keep moving while power is off.
void RhovelReferenceModel::smooth()
{
    for (size_t i = 0; i < smoothCurrent.size(); ++i)
        smoothCurrent[i] = smoothCurrent[i] + (smoothTarget[i] - smoothCurrent[i]) * smoothCoef;
}

void RhovelReferenceModel::processOffSample(const Channels& input, Channels& output, size_t n)
{
    smooth();
    for (int32 ch = 0; ch < numChannels; ++ch) {
        History& dry = channels[size_t(ch)].dry;
        // Reading 31 back before writing delays the dry signal by 32 samples, which equals the 16
        // of the interpolation kernel plus the 16 of the decimation kernel.
        output[size_t(ch)][n] = dry.ago(31);
        dry.write(input[size_t(ch)][n]);
    }
}

double RhovelReferenceModel::Oscillator::sine()
{
    const double value = std::sin(2 * pi * frequency * time);
    time = time + increment;
    // Subtracting one period keeps the remainder, so the phase does not drift.
    if (time >= period)
        time = time - period;
    return value;
}

void RhovelReferenceModel::processOnSample(const Channels& input, Channels& output, size_t n)
{
    smooth();
    const double* current = smoothCurrent.data();
    Oscillator* tuned[] = {&wow, &flutter1, &flutter2};
    const double frequencies[] = {current[kWowFreq], current[kFlutterFreq1], current[kFlutterFreq2]};
    for (int k = 0; k < 3; ++k) {
        // The frequencies move while they are smoothed, so the time is folded into the new period,
        // which may have become shorter than the time reached.
        tuned[k]->frequency = frequencies[k];
        tuned[k]->period = 1 / tuned[k]->frequency;
        tuned[k]->time = std::fmod(tuned[k]->time, tuned[k]->period);
    }
    const double p = current[kPower], m = current[kMix], l = current[kLevel];

    const double sw = wow.sine();
    const double wowDepth = current[kWowDepth] * 0.5 * (sw + 1);
    const double s1 = flutter1.sine();
    const double s2 = flutter2.sine();
    // The sum of two sines reaches at most 2, where saturate() gives about 0.964, so the swing
    // tops out near 0.98 of the depth.
    const double flutterDepth = current[kFlutterDepth] * 0.5 * (saturate(s1 + s2) + 1);
    const double sh = hum.sine();
    const double humValue = sh * current[kNoiseGain];

    std::vector<double> dry(static_cast<size_t>(numChannels));
    std::vector<std::vector<double>> u(static_cast<size_t>(numChannels));
    for (int32 ch = 0; ch < numChannels; ++ch) {
        ChannelState& state = channels[size_t(ch)];
        const double x = input[size_t(ch)][n];
        dry[size_t(ch)] = state.dry.ago(31);
        state.dry.write(x);
        double sum = 0;
        for (int k = 0; k < 10; ++k)
            sum += nextNoise(noise);
        // Ten uniform values in [-1, 1) have a variance of 10 / 3; the factor sqrt(0.3) brings it
        // to 1, giving nearly normal noise.
        const double W = 0.5477225575051661 * sum;
        double crackle = 0;
        // A rare, strongly negative value triggers a crackle, which takes one more draw. The
        // channels share the generator, so the order of draws decides what the next channel gets.
        if (W < -3.25) {
            crackle = nextNoise(noise) * 38.459178204535355;
            ++crackles;
        }
        // Three coefficients are enough, as the first-order shelf leaves b2 and a2 at zero.
        const double y = current[kHiss] * W + state.hiss;
        state.hiss = current[kHiss + 1] * W - current[kHiss + 2] * y;
        const double xNoisy = x + (y + crackle) * current[kNoiseGain];
        u[size_t(ch)] = interpolate(state, xNoisy);
    }

    for (int32 ch = 0; ch < numChannels; ++ch) {
        ChannelState& state = channels[size_t(ch)];
        std::vector<double> w(static_cast<size_t>(factor));
        // Wow, flutter and hum are held over the oversampled steps and are common to the channels.
        for (int j = 0; j < factor; ++j)
            w[size_t(j)] = tapeSample(state, u[size_t(ch)][size_t(j)], wowDepth, flutterDepth, humValue);
        const double y = decimate(state, w);
        const double d = dry[size_t(ch)];
        // p = 0 returns the dry signal untouched by level; p = 1 gives level times the mix, so m =
        // 0 yields l * d and m = 1 yields l * y.
        output[size_t(ch)][n] = d + p * (l * (d + m * (y - d)) - d);
    }
}

std::vector<double> RhovelReferenceModel::interpolate(ChannelState& state, double x) const
{
    state.interpolation.write(x);
    std::vector<double> phases(size_t(factor), 0.0);
    for (int p = 0; p < factor; ++p)
        for (int k = 0; k <= 32; ++k)
            phases[size_t(p)] += interpolationKernel[size_t(p * 33 + k)] * state.interpolation.ago(size_t(k));
    return phases;
}

// d[0] is the oldest stored value, d[j] (j >= 1) the one stored j pushes ago; the sum is taken
// before this sample's values are stored.
double RhovelReferenceModel::decimate(ChannelState& state, const std::vector<double>& w) const
{
    const size_t N = decimationKernel.size();
    double y = decimationKernel[0] * state.decimation.ago(N - 1);
    for (size_t j = 1; j < N; ++j)
        y += decimationKernel[j] * state.decimation.ago(j - 1);
    // Storing after the sum places the centre tap, 16 * factor, exactly 16 input samples back,
    // which the dry delay relies on.
    for (double v : w)
        state.decimation.write(v);
    return y;
}

// Transposed direct form II: two state values per section, with the feedback coefficients
// subtracted.
double RhovelReferenceModel::section(const double* c, double in, double* s)
{
    const double out = c[0] * in + s[0];
    s[0] = c[1] * in - c[2] * out + s[1];
    s[1] = c[3] * in - c[4] * out;
    return out;
}

double RhovelReferenceModel::tapeSample(ChannelState& state, double u, double wowDepth, double flutterDepth,
                                        double humValue)
{
    const double* current = smoothCurrent.data();
    state.modulation.write(u);
    // d stays below 0.9964 of the span, so D(i + 1) lies inside the history at 22.05 kHz and above
    // (the effect keeps the read inside at lower rates as well).
    const double d = (wowDepth + flutterDepth) * modulationLength;
    // Linear interpolation between neighbours: d = 10.25 takes 0.75 of ago(10) and 0.25 of
    // ago(11). `u` is stored first, so d = 0 returns it undelayed.
    const size_t i = static_cast<size_t>(d);
    double v = state.modulation.ago(i) + (state.modulation.ago(i + 1) - state.modulation.ago(i)) * (d - i);

    for (int k = 0; k < 6; ++k)
        v = section(&current[kTapeEq + 5 * k], v, state.sections[2 + k]);

    const double z = (v + humValue) * current[kDrive] + state.age + bias;
    // The bias makes the curve uneven for positive and negative input; subtracting saturate(bias)
    // brings silence back to zero while no feedback is stored.
    const double a = saturate(z) - saturate(bias);
    // A one-pole follower of the saturator's output, added to the input of the next sample.
    state.age = state.age + (a * current[kAgeFeedback] - state.age) * ageCoef;
    // The drive is divided out again, and the distance to the last output is measured in slew
    // steps. Small distances are covered almost at once, while large ones are held to about 1.008
    // steps per sample.
    const double g = (a * current[kAgeGain] / current[kDrive] - state.slew) / current[kAgeSlew];
    state.slew = state.slew + saturate(g) * current[kAgeSlew];

    const double lowCut = section(&current[kLowCut], state.slew, state.sections[0]);
    return section(&current[kHighCut], lowCut, state.sections[1]);
}

} // namespace TarnTest

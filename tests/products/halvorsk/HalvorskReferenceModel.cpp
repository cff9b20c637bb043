/*
 * Computes, sample by sample, a push-pull valve compressor with shelving networks, saturation, a
 * dry/wet mix and a VU level. setNormalized stores a parameter and map turns it into entries of
 * `target`; smooth then moves `current` towards them once per input sample, and the signal path
 * reads gains and filter coefficients from `current`. processSample interpolates each channel,
 * runs L oversampled steps of valve, side chain and output stage, and decimates the result against
 * a delayed dry tap. The channels share one control voltage, Vc, which each step reads for its
 * gain and then updates for the next. start has to run before process, because it sizes the
 * histories and kernels, and process takes at most kMaxChannels channels.
 */
#include "tests/products/halvorsk/HalvorskReferenceModel.h"

#include "products/halvorsk/curves/HalvorskCurves.h"

#include <algorithm>
#include <cmath>

using Steinberg::Vst::ParamID;

namespace HalvorskTest {
namespace {

const double pi = 3.141592653589793;

// Indices of the smoothed values.
enum
{
    kPower = 0,
    kDrive = 1,
    kTravelGain = 2,
    kSideChainScale = 3,
    kSideChainOffset = 4,
    kMakeup = 5,
    // A filter takes five consecutive slots in Record order, so the index after it is five higher,
    // and the last index, 27, fixes the size 28 of `current` and `target`. A new entry means
    // changing both arrays as well.
    kSideChainFilter = 6,
    kNetworkB = 11,
    kNetworkA = 16,
    kTravelLowPass = 21,
    kLevel = 26,
    kMix = 27
};

// Normalised defaults and step counts of the automatable parameters.
struct ParameterDefault
{
    ParamID id;
    double normalized;
    // 0 marks a continuous value, 1 a switch and 2 a list of three stored as 0, 0.5 and 1.
    int steps;
};
// activate also walks this table to map the parameters, so one left out here would keep its old
// target after a restart. 'MByp' is handled separately in both places.
const ParameterDefault kDefaults[] = {{'Powr', 1.0, 1}, {'Driv', 0.0, 0}, {'LoEQ', 0.5, 0}, {'HiEQ', 0.5, 0},
                                      {'CpMd', 0.5, 2}, {'ACTh', 0.0, 0}, {'DCTh', 0.5, 0}, {'Tmng', 0.5, 2},
                                      {'MkUp', 0.0, 0}, {'Trvl', 0.5, 0}, {'Trim', 0.5, 0}, {'DrWt', 1.0, 0},
                                      {'Metr', 0.5, 2}};

int stepsOf(ParamID id)
{
    for (const ParameterDefault& p : kDefaults)
        if (p.id == id)
            return p.steps;
    return id == 'MByp' ? 1 : 0;
}

// A value with steps as the effect stores it: floor(steps v + 2^-23) / steps in single precision.
double quantize(double v, int steps)
{
    // Rounds down, not to the nearest step: with two steps 0.7 gives 1.4, floor 1, result 0.5, and
    // the last step is reached only at practically 1.0. The nudge keeps a value that lands just
    // under a whole step in single precision from dropping to the step below.
    const float scaled = static_cast<float>(steps * v);
    const float nudged = scaled + 1.1920929e-07f;
    return std::floor(nudged) / steps;
}

// The entry of a list of three for a normalised value.
int entryOfThree(double n)
{
    // The stored values 0, 0.5 and 1 give 0, 1.5 and 3, hence entries 0, 1 and 2; the minimum is
    // needed for 1.0, which would otherwise index past the list.
    return std::min(static_cast<int>(3.0 * n), 2);
}

// The pot position of a shelf control: eleven points at n = 0, 0.1, ... 1.
double potPosition(const double (&T)[11], double n)
{
    // Linear between neighbouring points: n = 0.25 gives p = 2.5, halfway between T[2] and T[3],
    // for the low shelf about 0.1311. At n = 1 the index is 10 and the upper neighbour is clamped
    // to the same entry, so the result is T[10].
    const double p = 10.0 * std::clamp(n, 0.0, 1.0);
    const int i = static_cast<int>(p);
    return T[i] + (T[std::min(i + 1, 10)] - T[i]) * (p - i);
}
const double kLowShelfTaper[11] = {0, 0.04065, 0.09675, 0.16552, 0.2442, 0.33, 0.4294, 0.54888, 0.68565, 0.83695, 1};
const double kHighShelfTaper[11] = {0, 0.00991, 0.03733, 0.0788, 0.13084, 0.19, 0.2778, 0.41192, 0.58315, 0.78225, 1};

// A transfer curve read at x: the parabola through the entry at trunc(2047 a) and its neighbours.
double readCurve(const double* T, double scale, double x)
{
    // The clamp holds the end entries for inputs outside the curve. A scale of 1/120 covers x from
    // -60 to 60, and x = 0 falls at q = 1023.5, midway between two entries.
    const double a = std::clamp(x * scale + 0.5, 0.0, 1.0);
    const double q = a * 2047;
    const int i = static_cast<int>(q);
    const double f = q - i;
    const double y0 = T[i];
    const double y1 = T[std::min(i + 1, 2047)];
    const double ym = T[std::max(i - 1, 0)];
    // At f = 0 this yields y0 and as f nears 1 it tends to y1, so the curve has no jumps where the
    // index changes.
    return (((y1 + ym) * f + (y1 - ym)) * 0.5 - y0 * f) * f + y0;
}

} // namespace

HalvorskReferenceModel::HalvorskReferenceModel()
{
    for (const ParameterDefault& p : kDefaults)
        values[p.id] = p.normalized;
    values['MByp'] = 0.0;
}

//------------------------------------------------------------------------
// Filter design

// First-order high-pass by the bilinear transform, tan(w/2) = s / (1 + c), numerator times gain.
HalvorskReferenceModel::Record HalvorskReferenceModel::highPassFirstOrder(double sampleRate, double frequency,
                                                                          double gain)
{
    // The cap keeps w below pi. There both 1 + c and s would vanish, and A0 with them.
    const double f = std::min(frequency, 0.4975 * sampleRate);
    const double w = 2.0 * pi * f / sampleRate;
    const double s = std::sin(w);
    const double c = std::cos(w);
    const double B0 = (1.0 + c) * gain, B1 = -(1.0 + c) * gain;
    const double A0 = 1.0 + c + s, A1 = s - 1.0 - c;
    // Only the first three slots are used, which is why firstOrderSection can run on this record.
    // The numerator sums to zero, so a constant input dies away; a gain of 0 leaves a filter that
    // merely lets its state decay.
    return {B0 / A0, B1 / A0, A1 / A0, 0.0, 0.0};
}

// The cookbook's second-order low-pass or high-pass, numerator times gain.
HalvorskReferenceModel::Record HalvorskReferenceModel::secondOrder(bool highPass, double sampleRate, double frequency,
                                                                   double q, double gain)
{
    const double f = std::min(frequency, 0.4975 * sampleRate);
    const double w = 2.0 * pi * f / sampleRate;
    const double s = std::sin(w);
    const double c = std::cos(w);
    const double alpha = s / (2.0 * q);
    const double B0 = highPass ? (1.0 + c) / 2.0 : (1.0 - c) / 2.0;
    const double B1 = highPass ? -(1.0 + c) : 1.0 - c;
    const double B2 = B0;
    const double A0 = 1.0 + alpha, A1 = -2.0 * c, A2 = 1.0 - alpha;
    return {B0 * gain / A0, B1 * gain / A0, A1 / A0, B2 * gain / A0, A2 / A0};
}

// H(s) = (N0 + N1 s + N2 s^2) / (D0 + D1 s + D2 s^2), digitised with prewarping at `frequency`.
HalvorskReferenceModel::Record HalvorskReferenceModel::bilinear(double sampleRate, double frequency, const double* N,
                                                                const double* D)
{
    const double f = std::min(0.4975 * sampleRate, frequency);
    // K replaces the plain 2 fs so that the analogue and digital responses agree exactly at
    // `frequency`: at a rate of 176400 and 1000 Hz it is about 352763 instead of 352800.
    const double K = 2.0 * pi * f / std::tan(pi * f / sampleRate);
    // Without any s^2 term the second-order formulas would add a pole and a zero that cancel at z
    // = -1, so the first-order form is used instead. Both shelf mappings take the second-order
    // branch, since their D[2] stays above zero.
    if (N[2] != 0.0 || D[2] != 0.0) {
        const double B0 = N[0] + N[1] * K + N[2] * (K * K), B1 = 2.0 * (N[0] - N[2] * (K * K)),
                     B2 = N[0] - N[1] * K + N[2] * (K * K);
        const double A0 = D[0] + D[1] * K + D[2] * (K * K), A1 = 2.0 * (D[0] - D[2] * (K * K)),
                     A2 = D[0] - D[1] * K + D[2] * (K * K);
        return {B0 / A0, B1 / A0, A1 / A0, B2 / A0, A2 / A0};
    }
    const double B0 = N[0] + N[1] * K, B1 = N[0] - N[1] * K, A0 = D[0] + D[1] * K, A1 = D[0] - D[1] * K;
    return {B0 / A0, B1 / A0, A1 / A0, 0.0, 0.0};
}

// Transposed direct form II.
double HalvorskReferenceModel::section(const double* c, double x, double* s)
{
    const double y = c[0] * x + s[0];
    // s[0] has to be updated before s[1], because it needs the s[1] of the previous sample. Slot 2
    // holds a1, ahead of b2.
    s[0] = c[1] * x - c[2] * y + s[1];
    s[1] = c[3] * x - c[4] * y;
    return y;
}

double HalvorskReferenceModel::firstOrderSection(const double* c, double x, double& s)
{
    const double y = c[0] * x + s;
    s = c[1] * x - c[2] * y;
    return y;
}

//------------------------------------------------------------------------
// Resampling kernels: windowed sinc, half length 16, Dolph-Chebyshev window with -72 dB side lobes.

double HalvorskReferenceModel::window(double n, int N)
{
    const double r = 0.00025118864315095795;
    // designKernels relies on this zero: for p > 0 the last tap of a row, m = p + 32 L, lies
    // beyond the end of the prototype.
    if (n < 0 || n > N - 1)
        return 0.0;
    const double half = (N - 1) / 2.0;
    // Chosen so that the Chebyshev polynomial of order N - 1 equals 1 / r at x0, which sets the
    // side-lobe level.
    const double x0 = std::cosh(std::acosh(1.0 / r) / (N - 1));
    double S1 = 0.0, S2 = 0.0;
    // Stopping at (N - 1) / 2 keeps pi k / N below pi / 2, so t stays positive and acosh is
    // defined whenever t exceeds 1.
    for (int k = 1; k <= half; ++k) {
        const double t = x0 * std::cos(pi * k / N);
        const double T = std::fabs(t) > 1.0 ? std::cosh((N - 1) * std::acosh(t)) : std::cos((N - 1) * std::acos(t));
        S1 += T;
        S2 += T * std::cos(2.0 * pi * k * (n - half) / N);
    }
    // The leading 1 is the k = 0 term. Dividing by the sum at the centre, where each cosine is 1,
    // makes the window exactly 1 there.
    return (1.0 + 2.0 * r * S2) / (1.0 + 2.0 * r * S1);
}

double HalvorskReferenceModel::sinc(double x)
{
    return std::fabs(x) <= 2.220446049250313e-16 ? 1.0 : std::sin(x) / x;
}

void HalvorskReferenceModel::designKernels()
{
    const int h = 16;
    // Odd length with its centre at 16 L: 129 taps for L = 4, 65 for 2 and 33 for 1.
    const int N = 2 * h * L + 1;
    // With L = 1 the cutoff is pi and the sinc is zero, up to rounding, except at the centre, so
    // both kernels reduce to plain delays of 16 samples.
    const double wcInterpolation = L == 1 ? pi : pi * 0.995 / L;
    const double wcDecimation = L == 1 ? pi : pi * 0.95 / L;
    interpolationRows.assign(L, std::vector<double>(2 * h + 1));
    for (int p = 0; p < L; ++p)
        for (int k = 0; k <= 2 * h; ++k) {
            const int m = p + k * L;
            // The factor L makes up for spreading the prototype over L rows, so that each row has
            // a gain near 1 at low frequencies.
            interpolationRows[p][k] = window(m, N) * L * (wcInterpolation / pi) * sinc((m - h * L) * wcInterpolation);
        }
    decimationKernel.assign(N, 0.0);
    for (int m = 0; m < N; ++m)
        decimationKernel[m] = window(m, N) * (wcDecimation / pi) * sinc((m - h * L) * wcDecimation);
}

//------------------------------------------------------------------------
// Parameters and mapping

void HalvorskReferenceModel::setNormalized(ParamID id, double normalized)
{
    const int steps = stepsOf(id);
    const double v = steps > 0 ? quantize(normalized, steps) : normalized;
    if (id == 'MByp')
        bypassed = v >= 0.5;
    else
        values[id] = v;
    // Values in `target` are then approached gradually, whereas the valve smoothing k, attack,
    // release and meterMode are written directly and act from the next sample on.
    map(id);
}

double HalvorskReferenceModel::plain(ParamID id, double minimum, double maximum) const
{
    return minimum + values.at(id) * (maximum - minimum);
}

void HalvorskReferenceModel::map(ParamID id)
{
    const double n = id == 'MByp' ? 0.0 : values.at(id);
    switch (id) {
    case 'MByp':
    // Bypass and Power share one target, so either fades the output to the dry signal. The target
    // is exactly 0 or 1, which process relies on when it compares it with 1.0.
    case 'Powr': target[kPower] = !bypassed && values.at('Powr') >= 0.5 ? 1.0 : 0.0; break;
    // Runs from 10^-0.8, about 0.158, at 0 dB to about 15.8 at 40 dB. It never reaches zero, so
    // processSample can divide by it.
    case 'Driv': target[kDrive] = std::pow(10.0, 0.05 * plain('Driv', 0.0, 40.0) - 0.8); break;
    case 'Trvl': mapTravel(); break;
    case 'ACTh': target[kSideChainScale] = n; break;
    case 'DCTh': target[kSideChainOffset] = 30.0 - 30.0 * n; break;
    case 'CpMd':
    case 'MkUp': mapCompressor(); break;
    case 'LoEQ': mapLowShelf(); break;
    case 'HiEQ': mapHighShelf(); break;
    case 'Tmng': mapTiming(); break;
    case 'Trim': target[kLevel] = std::pow(10.0, 0.05 * plain('Trim', -24.0, 24.0)) * 0.03091445944048386; break;
    case 'DrWt': target[kMix] = n; break;
    case 'Metr': meterMode = entryOfThree(n); break;
    default: break;
    }
}

void HalvorskReferenceModel::mapTravel()
{
    const double n = values.at('Trvl');
    // Turning the control up lowers the cutoff from 25300 to 3500 Hz, with 14400 Hz at the
    // default, and eases the Q from about 0.837 to 0.707.
    const Record lowPass =
        secondOrder(false, fsL(), 25300.0 - 21800.0 * n, 0.8366600265340756 - 0.129553245347528 * n, 1.0);
    std::copy(lowPass.begin(), lowPass.end(), &target[kTravelLowPass]);
    target[kTravelGain] = std::pow(10.0, 0.30000000000000004 * n);
    // The time constant grows from about 3.4 to 10.7 microseconds. At an oversampled rate of
    // 176400 that takes k from about 0.81 down to 0.41.
    k = 1.0 - std::exp(-1.0 / (L * fs * (7.286399999999999e-06 * n + 3.4154999999999997e-06)));
}

void HalvorskReferenceModel::mapCompressor()
{
    const int mode = entryOfThree(values.at('CpMd'));
    const double d = plain('MkUp', 0.0, 24.0);
    // Mode 0 ignores the make-up setting and, through the zero filter gain below, keeps the audio
    // out of the side chain. Mode 2 has a side-chain cutoff ten times that of mode 1.
    target[kMakeup] = mode == 0 ? 1.0 : std::pow(10.0, 0.05 * d);
    const double frequency = mode == 2 ? 84.88263631567753 : 8.488263631567753;
    const Record filter = highPassFirstOrder(fsL(), frequency, mode == 0 ? 0.0 : 1.0);
    std::copy(filter.begin(), filter.end(), &target[kSideChainFilter]);
}

void HalvorskReferenceModel::mapLowShelf()
{
    const double t = potPosition(kLowShelfTaper, values.at('LoEQ'));
    // R1 and R2 move in opposite directions and always add up to 850000. At the default the taper
    // gives t = 0.33, hence R1 = 314000, R2 = 536000 and R3 = 334000.
    const double R1 = 800000 * t + 50000, R2 = 800000 * (1 - t), R3 = R1 + 20000;
    const double ca = 0.0004262790697674418, cb = 2.1313953488372092e-08, cc = 0.0010017558139534884;
    const double N[3] = {2000000 * R3, 2000000 * (2.209e-06 * R3 + ca * R1 + 20000 * cb * R2),
                         0.0018833009302325582 * (R1 + R2)};
    const double D[3] = {R3 * R2 + 2000000 * (R3 + R2) + 47000 * R1 + 94940000000,
                         20000 * (cb * R1 * R2 + cc * R2) + (cc * R2 + 2023.5467441860467) * R1 +
                             2000000 * (20000 * cb * R2 + ca * R1 + cc * R2) + 2.209e-06 * R2 * R3 + 4.418 * (R3 + R2),
                         9.416504651162791e-10 * R1 * R2 + 0.0018833009302325582 * (R1 + R2)};
    const Record network = bilinear(fsL(), 1000.0, N, D);
    std::copy(network.begin(), network.end(), &target[kNetworkB]);
}

void HalvorskReferenceModel::mapHighShelf()
{
    const double t = potPosition(kHighShelfTaper, values.at('HiEQ'));
    const double Rh1 = 500000 * t, Rh2 = 500000 * (1 - t) + 100000;
    // The zero constant term means this network passes nothing at 0 Hz, unlike the low-shelf
    // network.
    const double N[3] = {0, 0.00046, 5.520000000000001e-13 * Rh1};
    const double D[3] = {1, 2.3e-10 * Rh2 + 0.0028599999999999997 + 1.2e-09 * Rh1,
                         2.76e-19 * Rh1 * Rh2 + 5.520000000000001e-13 * (Rh1 + Rh2)};
    const Record network = bilinear(fsL(), 1000.0, N, D);
    std::copy(network.begin(), network.end(), &target[kNetworkA]);
}

void HalvorskReferenceModel::mapTiming()
{
    const double attackTimes[3] = {0.03, 0.012, 0.00052};
    const double releaseTimes[3] = {1.2, 0.25, 0.15};
    const int i = entryOfThree(values.at('Tmng'));
    // The coefficients are per oversampled step, so they depend on fsL() and have to be mapped
    // again after a rate change; activate does so.
    attack = 1.0 - std::exp(-1.0 / (fsL() * attackTimes[i]));
    release = 1.0 - std::exp(-1.0 / (fsL() * releaseTimes[i]));
}

//------------------------------------------------------------------------
// Set-up and reset

void HalvorskReferenceModel::start(double sampleRate)
{
    // The order matters: L follows from fs, the kernels from L, and the later designs and mappings
    // use fsL().
    fs = sampleRate;
    smoothing = 1.0 - std::exp(-20.0 / fs);
    // Gives 176400 for 44100, 192000 for 96000 and no oversampling at 192000. The work arrays in
    // processSample hold four steps, so a larger factor would need larger arrays.
    L = fs < 50000 ? 4 : fs < 100000 ? 2 : 1;
    designKernels();
    // Designed at the base rate because it runs before interpolation; the next two filters run
    // inside the oversampled loop.
    inputHighPass = secondOrder(true, fs, 21.5, 1.05, 2.0 * 8.70142984443495);
    plateHighPass = highPassFirstOrder(fsL(), 3.3862753849339433, 1.0);
    outputHighPass = highPassFirstOrder(fsL(), 1.5915494309189537, 1.0);
    vuCoefficient = 1.0 - std::exp(-5.0 / fs);
    activate();
}

void HalvorskReferenceModel::activate()
{
    map('MByp');
    for (const ParameterDefault& p : kDefaults)
        map(p.id);
    current = target;
    for (int ch = 0; ch < kMaxChannels; ++ch) {
        interpolationHistory[ch].assign(33, 0.0);
        // Must match the decimation kernel's length, because decimate takes its tap count from
        // this history.
        decimationHistory[ch].assign(32 * L + 1, 0.0);
        dryHistory[ch].assign(32, 0.0);
        inputHighPassState[ch][0] = inputHighPassState[ch][1] = 0.0;
        A[ch] = B[ch] = 0.0;
        plateStateA[ch] = plateStateB[ch] = 0.0;
        networkStateA[ch][0] = networkStateA[ch][1] = 0.0;
        networkStateB[ch][0] = networkStateB[ch][1] = 0.0;
        outputHighPassState[ch] = 0.0;
        travelState[ch][0] = travelState[ch][1] = 0.0;
    }
    sideChainStateA = sideChainStateB = 0.0;
    Vc = 0.0;
    vuLevel = 0.674;
}

//------------------------------------------------------------------------
// Signal path

void HalvorskReferenceModel::smooth()
{
    for (size_t i = 0; i < current.size(); ++i)
        current[i] += (target[i] - current[i]) * smoothing;
}

// The dry tap: the input of 32 samples before.
double HalvorskReferenceModel::delayDry(int ch, double x)
{
    // 32 samples is the delay of the wet path, 16 from the centre of each resampling kernel.
    // Changing the kernel length without this one would make the mix comb-filter.
    const double out = dryHistory[ch].back();
    dryHistory[ch].pop_back();
    dryHistory[ch].push_front(x);
    return out;
}

// u[p] = sum over k of row p's tap k times the input k samples before.
void HalvorskReferenceModel::interpolate(int ch, double x, double* u)
{
    std::deque<double>& history = interpolationHistory[ch];
    history.pop_back();
    history.push_front(x);
    for (int p = 0; p < L; ++p) {
        double sum = 0.0;
        for (int k = 0; k <= 32; ++k)
            sum += interpolationRows[p][k] * history[k];
        u[p] = sum;
    }
}

// The base-rate output from the stored values (d[0] the oldest, d[j] the one stored j pushes ago),
// then the L new values stored in time order.
double HalvorskReferenceModel::decimate(int ch, const double* v)
{
    std::deque<double>& history = decimationHistory[ch];
    const size_t N = history.size();
    double y = decimationKernel[0] * history[N - 1];
    for (size_t j = 1; j < N; ++j)
        y += decimationKernel[j] * history[j - 1];
    // Stored after the sum, so the centre tap, 16 L, meets the first step of the sample 16 before.
    // That keeps the wet path aligned with the dry tap.
    for (int p = 0; p < L; ++p) {
        history.pop_back();
        history.push_front(v[p]);
    }
    return y;
}

void HalvorskReferenceModel::process(const Channels& inputs, Channels& outputs)
{
    const size_t length = inputs.empty() ? 0 : inputs[0].size();
    outputs.assign(inputs.size(), std::vector<double>(length, 0.0));
    // Stays 1 for an empty or bypassed block, which reports no reduction. Otherwise the gain of
    // the block's last oversampled step is reported.
    double g = 1.0;
    // After switching off, the full path keeps running until the fade has died out, about 1.8
    // seconds at its 50 ms time constant. The choice is made once per block.
    if (target[kPower] == 1.0 || current[kPower] > 2.220446049250313e-16)
        for (size_t n = 0; n < length; ++n)
            g = processSample(inputs, outputs, n);
    else
        for (size_t n = 0; n < length; ++n)
            bypassSample(inputs, outputs, n);
    // At rest the valve gain lies a hair above 1; the point stays inside the normalised range.
    reportedGainReduction = bypassed ? 0.0 : std::clamp(1.0 - g, 0.0, 1.0);
}

void HalvorskReferenceModel::bypassSample(const Channels& in, Channels& out, std::size_t n)
{
    // The glides and the dry delay carry on here, so the latency is unchanged on return. The
    // filter states, resampling histories and Vc stay as they were.
    smooth();
    for (size_t ch = 0; ch < in.size(); ++ch)
        out[ch][n] = delayDry(static_cast<int>(ch), in[ch][n]);
    vuLevel = std::clamp((1.0 - vuCoefficient) * vuLevel, 0.0, 1.0);
}

double HalvorskReferenceModel::processSample(const Channels& in, Channels& out, std::size_t n)
{
    const int C = static_cast<int>(in.size());
    smooth();
    const double drive = current[kDrive] * current[kTravelGain];
    const double power = current[kPower];
    const double mix = current[kMix];
    const double makeup = current[kMakeup];
    // Divides out both Drive and the Travel gain, so these set how far the signal reaches into the
    // curves rather than the plain output level.
    const double wetGain = current[kLevel] / drive;
    const double meanScale = 1.0 / (drive * C);
    double peakIn = 0.0, peakOut = 0.0;

    // Input stage: dry tap, 21.5 Hz high-pass with the input scale, interpolation.
    double dry[kMaxChannels], u[kMaxChannels][4];
    for (int ch = 0; ch < C; ++ch) {
        const double x = in[ch][n];
        dry[ch] = delayDry(ch, x);
        const double y = section(inputHighPass.data(), x, inputHighPassState[ch]);
        interpolate(ch, y, u[ch]);
    }

    double g = 1.0;
    double v[kMaxChannels][4];
    for (int p = 0; p < L; ++p) {
        // The variable-mu gain.
        const double Vcc = std::min(Vc, -0.1233);
        g = 1.0 / (2.66214090196466 * (Vcc * Vcc) + 0.656438617375043 * Vcc + 1.040437805096714);

        // Valve halves: A follows the signal, B its inverse; tables less their quiescent values;
        // coupling high-pass; channel means for the side chain.
        double plateA[kMaxChannels], plateB[kMaxChannels];
        double sumA = 0.0, sumB = 0.0;
        for (int ch = 0; ch < C; ++ch) {
            const double input = drive * g * u[ch][p];
            A[ch] = A[ch] + (input - A[ch]) * k;
            B[ch] = B[ch] - (input + B[ch]) * k;
            const double VA = readCurve(TarnLib::kValveTableA.values, 0.0083333333, A[ch]) - 107.996915400375;
            const double VB = readCurve(TarnLib::kValveTableB.values, 0.0083333333, B[ch]) - 109.84242377860001;
            plateA[ch] = firstOrderSection(plateHighPass.data(), VA, plateStateA[ch]);
            plateB[ch] = firstOrderSection(plateHighPass.data(), VB, plateStateB[ch]);
            // The mean of the channels feeds one control voltage, so all channels get the same
            // gain. A signal present in only one of two channels counts half.
            sumA += meanScale * plateA[ch];
            sumB += meanScale * plateB[ch];
        }

        // Side chain charging the control voltage.
        const double eA = sumA * current[kSideChainScale] - current[kSideChainOffset];
        const double eB = sumB * current[kSideChainScale] - current[kSideChainOffset];
        const double fA = firstOrderSection(&current[kSideChainFilter], eA, sideChainStateA);
        const double fB = firstOrderSection(&current[kSideChainFilter], eB, sideChainStateB);
        // Once the filter has settled, its high-pass has removed the constant offset from fA, so
        // the offset added here acts as the threshold. With an offset of 15 and Vc = 0, a filtered
        // swing to -16 gives dA = 1, and the floor of -0.2 makes smaller swings contribute
        // nothing.
        const double dA = std::max(Vc - (fA + current[kSideChainOffset]), -0.2);
        const double dB = std::max(Vc - (fB + current[kSideChainOffset]), -0.2);
        // A soft knee: the parabola is 0 at -0.2 and meets the straight line at 0.2 with equal
        // value, -0.2, and equal slope.
        const double kA = dA >= 0.2 ? -dA : -1.25 * ((dA + 0.2) * (dA + 0.2));
        const double kB = dB >= 0.2 ? -dB : -1.25 * ((dB + 0.2) * (dB + 0.2));
        // kA and kB are never positive, so Vc, starting at 0, only moves below zero, and the
        // release term pulls it back.
        Vc = Vc + (kA + kB) * attack - Vc * release;

        // Output stage: networks, output curve of B - A, 1.59 Hz high-pass, travel low-pass.
        for (int ch = 0; ch < C; ++ch) {
            const double QA = section(&current[kNetworkA], plateA[ch], networkStateA[ch]);
            const double QB = section(&current[kNetworkB], plateB[ch], networkStateB[ch]);
            double o = readCurve(TarnLib::kOutputTable.values, 0.0020833333, (QB - QA) * makeup);
            o = firstOrderSection(outputHighPass.data(), o, outputHighPassState[ch]);
            v[ch][p] = section(&current[kTravelLowPass], o, travelState[ch]);
        }
    }

    // Decimation, level, mix and power against the dry tap; peaks for the meter.
    for (int ch = 0; ch < C; ++ch) {
        const double w = decimate(ch, v[ch]);
        // With mix or power at 0 this is exactly the delayed dry sample, the same as bypassSample
        // writes, so changing between the two paths makes no step.
        const double y = (w * wetGain - dry[ch]) * mix * power + dry[ch];
        if (!(std::fabs(peakIn) > std::fabs(dry[ch])))
            peakIn = dry[ch];
        if (!(std::fabs(peakOut) > std::fabs(y)))
            peakOut = y;
        out[ch][n] = y;
    }

    // VU meter: 0.674 at a -14 dBFS peak (scale +14 dB) or at unity gain.
    const double meterScale = 5.011872336272722;
    const double s = meterMode == 0 ? peakIn * meterScale : meterMode == 1 ? g : peakOut * meterScale;
    const double m = power * 0.674 * s;
    // The clamp applies to the level, not to the reading it follows. A full-scale peak reads about
    // 3.38, so the level climbs from 0 to 1 in about 70 ms instead of approaching 1 slowly.
    vuLevel = std::clamp((std::fabs(m) - vuLevel) * vuCoefficient + vuLevel, 0.0, 1.0);
    return g;
}

} // namespace HalvorskTest

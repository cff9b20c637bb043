/*
 * Runs the compressor sample by sample in plain arithmetic, without regard to speed. Construction
 * designs the filters and kernels, solves the valve's rest point, derives targets from the
 * parameter map and then resets. While power is on, process glides the current values towards the
 * targets and takes the signal through transformer, upsampling, valve stage, side chain, gain
 * computer and decimation, ending with the dry/wet mix and the needle. setParameter moves targets
 * that the glide then approaches, while detector coefficients and meter mode switch at once;
 * activate skips the glide. State carries over between blocks.
 */
#include "tests/products/vantor/VantorReferenceModel.h"

#include "products/vantor/VantorCurves.h"

#include <algorithm>
#include <cmath>

using Steinberg::Vst::ParamID;

namespace TarnTest {
namespace {

const double pi = 3.141592653589793;
const double epsilon = 2.220446049250313e-16;

// Product constants.
const double levelScale = 8.70142984443495;
const double vuZeroLevel = 0.7071067811865476;
const double plateResistance = 50000.0;
const double cathodeResistance = 200.0;
const double cathodeCapacitance = 0.0001;
const double supply = 270.0;
const double gridDrive = 0.020606299132700005;
const double plateScale = 0.1428571429;
const double sidechainScale = 0.125;

// The gain curve in the natural-log domain of the detector level.
const double logFloor = -6.90775527898214;
const double knee = 1.26066533841424;
// Coefficients run from the constant up to L^4. At logFloor, a level of 0.001, the sum is
// practically 0 and the gain 1, so silence is not reduced.
const double curveBelowKnee[5] = {-0.807582024783423, -0.557597017433783, -0.14292004693341, -0.0161224720451309,
                                  -0.000675776866082458};
const double curveAboveKnee[5] = {-0.510717586260443, -1.0, 0, 0, 0};

// The tapers: plain values at the normalised positions 0, 1/8, ... 1.
const double attackTimeTaper[9] = {0.5, 1, 4, 6, 10, 20, 40, 60, 150};
const double releaseTimeTaper[9] = {50, 100, 200, 300, 500, 1000, 2000, 3000, 4000};
const double sidechainFreqTaper[9] = {80, 200, 300, 500, 1000, 2000, 3000, 5000, 12000};

// The VU scale in dB; its nine segments are equal ninths of the needle's travel.
const double vuMeterScale[10] = {-20, -10, -7, -5, -3, -1, 0, 1, 2, 3};

// Resampling: half length 16, side lobes at -72 dB.
const int halfLength = 16;
const double sidelobeRatio = 0.00025118864315095795;

// ---- Parameter conversions -------------------------------------------------------------

double taperToPlain(const double* taper, double v)
{
    // For v = 0.5625 on the attack taper x is 4.5, halfway from entry 4 (10) to entry 5 (20),
    // which gives 15.
    const double x = std::min(std::max(v, 0.0), 1.0) * 8;
    const int i = int(x);
    const int j = std::min(i + 1, 8);
    return (taper[j] - taper[i]) * (x - i) + taper[i];
}

double rangeToPlain(double minimum, double maximum, double v)
{
    return minimum + v * (maximum - minimum);
}

// A stepped parameter keeps the lower of the two steps around v (single-precision rule).
double quantize(double v, int steps)
{
    const float p = float(steps * v);
    // The small lift keeps a product that rounds just under a whole step from losing that step.
    // With two steps 0.5 stays 0.5 and 0.49 falls to 0; with one step 0.7 becomes 0.
    const float q = p + 1.1920929e-07f;
    return double(std::floor(q)) / steps;
}

int stepsOf(ParamID id)
{
    switch (id) {
    case 'MByp':
    case 'Powr':
    case 'Lstn':
    case 'ExSc': return 1;
    case 'Metr': return 2;
    default: return 0;
    }
}

// ---- Filter design ---------------------------------------------------------------------

enum SectionType
{
    highPass1 = 1,
    lowShelf1 = 2,
    allPass1 = 4,
    highPass2 = 6
};

// One section as b0, b1, a1, b2, a2 of H(z) = (b0 + b1/z + b2/z^2) / (1 + a1/z + a2/z^2).
void designSection(double* record, SectionType type, double fs, double frequency, double q, double gain)
{
    // Staying below half the rate keeps w under pi, where the sine is positive and the poles
    // remain inside the unit circle.
    const double f = std::min(frequency, 0.4975 * fs);
    const double w = 2 * pi * f / fs;
    const double s = std::sin(w);
    const double c = std::cos(w);
    double B0 = 0, B1 = 0, B2 = 0, A0 = 1, A1 = 0, A2 = 0;
    switch (type) {
    case highPass1:
        B0 = (1 + c) * gain;
        B1 = -(1 + c) * gain;
        A0 = 1 + c + s;
        A1 = s - 1 - c;
        break;
    case lowShelf1: {
        // K is never below 1: a boost is designed first and, for a cut, inverted by swapping
        // numerator and denominator. The response is gain at DC and 1 at Nyquist, so a cut of g
        // exactly undoes a boost of 1 / g.
        const double K = gain > 1 ? gain : 1 / gain;
        B0 = K * s + 1 + c;
        B1 = K * s - 1 - c;
        A0 = 1 + c + s;
        A1 = s - 1 - c;
        if (gain < 1) {
            std::swap(B0, A0);
            std::swap(B1, A1);
        }
        break;
    }
    case allPass1:
        // The numerator is the denominator reversed, so the magnitude is |gain| at every
        // frequency, while the response goes from gain at DC to -gain at Nyquist.
        B0 = (s - 1 - c) * gain;
        B1 = (1 + c + s) * gain;
        A0 = 1 + c + s;
        A1 = s - 1 - c;
        break;
    case highPass2: {
        const double alpha = s / (2 * q);
        // Only this type uses q and fills b2 and a2; the others leave both at 0 and so fit
        // runFirstOrder, which ignores them.
        B0 = (1 + c) / 2 * gain;
        B1 = -(1 + c) * gain;
        B2 = (1 + c) / 2 * gain;
        A0 = 1 + alpha;
        A1 = -2 * c;
        A2 = 1 - alpha;
        break;
    }
    }
    record[0] = B0 / A0;
    record[1] = B1 / A0;
    record[2] = A1 / A0;
    record[3] = B2 / A0;
    record[4] = A2 / A0;
}

// Transposed direct form II, first order (b0, b1, a1 of the record) with one state.
double runFirstOrder(const double* record, double x, double& z)
{
    const double y = record[0] * x + z;
    z = record[1] * x - record[2] * y;
    return y;
}

// Transposed direct form II, second order, with two states.
double runSecondOrder(const double* record, double x, double* z)
{
    const double y = record[0] * x + z[0];
    z[0] = record[1] * x - record[2] * y + z[1];
    z[1] = record[3] * x - record[4] * y;
    return y;
}

// ---- Resampling kernels ----------------------------------------------------------------

double chebyshev(double degree, double t)
{
    if (std::fabs(t) > 1)
        return std::cosh(degree * std::acosh(t));
    return std::cos(degree * std::acos(t));
}

// Value at n of an N-tap Dolph-Chebyshev window with side-lobe ratio r, summed from its sampled
// spectrum. N is odd here, so the centre n = half is a tap; there the cosines in S2 are 1 and the
// quotient is 1.
double dolphChebyshev(double n, int N, double r)
{
    if (n < 0 || n > N - 1)
        return 0;
    const double half = (N - 1) / 2.0;
    const double x0 = std::cosh(std::acosh(1 / r) / (N - 1));
    double S1 = 0;
    double S2 = 0;
    for (int k = 1; k <= half; ++k) {
        const double T = chebyshev(N - 1, x0 * std::cos(pi * k / N));
        S1 += T;
        S2 += T * std::cos(2 * pi * k * (n - half) / N);
    }
    return (1 + 2 * r * S2) / (1 + 2 * r * S1);
}

double sinc(double x)
{
    return std::fabs(x) <= epsilon ? 1.0 : std::sin(x) / x;
}

// Prototype low-pass tap m of 2hL + 1, windowed, cutoff relative to the base-rate Nyquist.
double prototypeTap(int m, int L, double cutoff)
{
    // At L = 1 the sinc falls on its zeros everywhere but the centre, so the kernel is practically
    // a unit impulse delayed by 16 samples and cutoff has no effect. At L = 4 and cutoff 0.995 the
    // centre tap is 0.995 / 4 = 0.24875.
    const double wc = L == 1 ? pi : pi * cutoff / L;
    const int N = 2 * halfLength * L + 1;
    return dolphChebyshev(m, N, sidelobeRatio) * (wc / pi) * sinc((m - halfLength * L) * wc);
}

// ---- Curves ----------------------------------------------------------------------------

// The parabola through the entries around trunc(2047 t).
double lookup(const TarnLib::CurveTable& curve, double t)
{
    t = std::max(t, 0.0);
    t = std::min(t, 1.0);
    const double x = t * 2047;
    const int i = int(x);
    const double f = x - i;
    const double y0 = curve.values[std::max(i - 1, 0)];
    const double y1 = curve.values[i];
    const double y2 = curve.values[std::min(i + 1, 2047)];
    // Meets y1 at f = 0 and y2 at f = 1, so neighbouring pieces join. Entries 0, 1, 4 with f = 0.5
    // give 1 + 0.5 * (3 - 0.5) = 2.25, the square of 1.5.
    return y1 + f * (0.5 * ((y2 + y0) * f + (y2 - y0)) - y1 * f);
}

// One-pole coefficient whose 10 % to 90 % rise time is t seconds at `rate`.
double riseTime(double t, double rate)
{
    // The factor is 1 / 2.2, since a one-pole rise from 10 % to 90 % takes ln 9, about 2.2, time
    // constants. For 10 ms at 192 kHz that is 872.7 samples and a result of about 0.001145.
    return 1 - std::exp(-1 / (t * 0.45454545454545453 * rate));
}

// Keeps the signed value of the larger magnitude.
void trackPeak(double& peak, double value)
{
    if (std::fabs(value) >= std::fabs(peak))
        peak = value;
}

// Stores x as the newest of a history kept newest first.
void pushNewest(std::vector<double>& history, double x)
{
    history.pop_back();
    history.insert(history.begin(), x);
}

} // namespace

VantorReferenceModel::VantorReferenceModel(double fs, int count, bool vst2)
: sampleRate(fs), numChannels(count), underVst2(vst2)
{
    values = {{'MByp', 0.0}, {'Powr', 1.0}, {'Dens', 0.25}, {'Emph', 0.5}, {'Inpt', 0.0}, {'Torq', 0.2},
              {'Outp', 0.5}, {'Attk', 0.5}, {'Rels', 0.5},  {'ScSh', 0.5}, {'ScFq', 0.5}, {'Link', 1.0},
              {'Lstn', 0.0}, {'DrWt', 1.0}, {'Metr', 0.5},  {'ExSc', 0.0}};

    // 44.1 and 48 kHz run at four times the rate, 88.2 and 96 kHz at twice, so the valve stage
    // sees 176.4 or 192 kHz. The sub-sample arrays in process have room for a factor of 4 at most.
    factor = fs < 50000 ? 4 : fs < 100000 ? 2 : 1;
    const double fsOver = oversampledRate();

    // Interpolation: row p holds every factor-th prototype tap from p, times the factor.
    interpolationKernel.assign(size_t(factor * 33), 0.0);
    for (int p = 0; p < factor; ++p)
        for (int k = 0; k < 33; ++k)
            interpolationKernel[size_t(p * 33 + k)] = factor * prototypeTap(p + k * factor, factor, 0.995);
    decimationKernel.assign(size_t(32 * factor + 1), 0.0);
    for (int m = 0; m < 32 * factor + 1; ++m)
        decimationKernel[size_t(m)] = prototypeTap(m, factor, 0.95);

    smoothCoefficient = 1 - std::exp(-20 / fs);
    designSection(transformerFilter, highPass2, fs, 10.3, 1.0, 1.0);
    fluxLeak = 1 - std::exp(-(1 / fs));
    fluxGain = 3.3333333333333335 / (1 / levelScale);
    designSection(detectorFilter, highPass1, fsOver, 7.957747154594767, 1.0, 0.0900900900900901);
    gridCoefficient = 1 - std::exp(-215220.38567493114 / fsOver);
    cathodeCoefficient = 1 - std::exp(-1 / (cathodeCapacitance * cathodeResistance * fsOver));
    designSection(couplingFilter, highPass1, fsOver, 7.957747154594767, 1.0, 0.505);
    needleRate = 2 * std::sin(2 * pi * (1 / fs));
    meterScale = vuZeroLevel * 5.011872336272722;

    // activate has to come last: it copies the targets and needs the rest cathode value and the
    // meter mode that these two calls produce.
    findOperatingPoint();
    deriveTargets();
    activate();
}

double VantorReferenceModel::plainOf(ParamID id) const
{
    const double n = normalizedOf(id);
    switch (id) {
    case 'Inpt': return rangeToPlain(0, 54, n);
    case 'Outp': return rangeToPlain(-24, 24, n);
    case 'Attk': return taperToPlain(attackTimeTaper, n);
    case 'Rels': return taperToPlain(releaseTimeTaper, n);
    case 'ScFq': return taperToPlain(sidechainFreqTaper, n);
    default: return n;
    }
}

void VantorReferenceModel::setParameter(ParamID id, double normalized)
{
    normalized = std::min(std::max(normalized, 0.0), 1.0);
    const int steps = stepsOf(id);
    values[id] = steps > 0 ? quantize(normalized, steps) : normalized;
    deriveTargets();
}

void VantorReferenceModel::deriveTargets()
{
    const double fsOver = oversampledRate();
    const bool bypassed = normalizedOf('MByp') > 0.5;
    target[kPower] = normalizedOf('Powr') > 0.5 && !bypassed ? 1 : 0;
    target[kSidechainDrive] = std::pow(10.0, plainOf('Inpt') * 0.05 - 3.6) * levelScale;
    target[kLink] = normalizedOf('Link');
    target[kTorque] = 0.5 + 2.5 * normalizedOf('Torq');
    // Runs from about 0.126 to 100 and so stays above 0, which process relies on when it divides
    // by the density.
    target[kDensity] = std::pow(10.0, 2.9000000000000004 * normalizedOf('Dens') - 0.9);
    target[kExternalKey] = !underVst2 && normalizedOf('ExSc') > 0.5 ? 1 : 0;

    const bool listening = normalizedOf('Lstn') > 0.5;
    target[kListen] = listening ? 1 : 0;
    target[kMix] = listening ? 1 : normalizedOf('DrWt');
    target[kOutputGain] = listening ? 1 : std::pow(10.0, plainOf('Outp') * 0.05);

    // The shape section: an all-pass at "Frequency" scaled by k = 1 ("Low Pass") .. -1 ("High Pass").
    const double k = (normalizedOf('ScSh') - 0.5) * -2.0;
    // process adds this section's output to its input: k = 1 doubles DC and cancels Nyquist, -1
    // does the reverse, and 0 leaves the side chain unshaped.
    designSection(&target[kShapeSection], allPass1, fsOver, plainOf('ScFq'), 1.0, k);

    // Pre-emphasis: a low shelf at 80 Hz from +9 dB ("Low") to -12 dB ("High"), scaled by the
    // level scale; the de-emphasis is its exact inverse.
    const double e = (0.5 - normalizedOf('Emph')) * 2;
    const double g = e > 0 ? std::pow(10.0, e * 0.45) : std::pow(10.0, e * 0.6000000000000001);
    double shelf[5];
    designSection(shelf, lowShelf1, fsOver, 80, 1.0, g);
    const double b0 = shelf[0] * levelScale;
    const double b1 = shelf[1] * levelScale;
    const double a1 = shelf[2];
    double* emphasis = &target[kEmphasisSection];
    emphasis[0] = b0;
    emphasis[1] = b1;
    emphasis[2] = a1;
    emphasis[3] = 0;
    emphasis[4] = 0;
    double* deemphasis = &target[kDeemphasisSection];
    // Numerator and denominator trade places, and dividing by b0, which is positive, restores the
    // leading 1. The slots glide separately, so the two sections are exact inverses only once they
    // have settled.
    deemphasis[0] = 1 / b0;
    deemphasis[1] = a1 * (1 / b0);
    deemphasis[2] = b1 * (1 / b0);
    deemphasis[3] = 0;
    deemphasis[4] = 0;

    deriveDetector();
    meterMode = std::min(int(3 * normalizedOf('Metr')), 2);
}

// "Auto" on either knob gives a second, slow detector stage; otherwise it stays at 0.
void VantorReferenceModel::deriveDetector()
{
    const double fsOver = oversampledRate();
    const double ta = plainOf('Attk') / 1000;
    const double tr = plainOf('Rels') / 1000;
    // The comparison is exact: only the very end of a knob is auto, where the tapers give 150 ms
    // attack or 4 s release.
    const bool autoAttack = normalizedOf('Attk') == 1;
    const bool autoRelease = normalizedOf('Rels') == 1;
    if (autoAttack || autoRelease) {
        attackA = riseTime(ta, fsOver);
        releaseA = riseTime(0.033, fsOver);
        attackB = riseTime(autoAttack ? 0.01 : ta, fsOver);
        releaseB = riseTime(tr, fsOver);
    } else {
        attackA = riseTime(ta, fsOver);
        releaseA = riseTime(tr, fsOver);
        attackB = 0;
        releaseB = 1;
    }
}

// The cathode value v with the grid at rest: the root of
// g(v) = (270 - plate(-v)) * Rk / Rp - v, found by the secant method from +-2^-52.
void VantorReferenceModel::findOperatingPoint()
{
    auto g = [](double v) {
        // Uses the same curve argument as process with the grid at 0, so the cathode starts there
        // in balance. The resistance ratio is 0.004: a plate value of 170 would call for a cathode
        // of 0.4.
        return (supply - lookup(TarnLib::kPlateCurve, 0.5 - v * plateScale)) * cathodeResistance / plateResistance - v;
    };
    double va = -epsilon;
    double vb = epsilon;
    for (int evaluation = 1; evaluation <= 9; ++evaluation) {
        const double ga = g(va);
        const double gb = g(vb);
        if (std::fabs(ga) < 1e-8 || va == vb || ga == gb)
            break;
        const double next = va - (va - vb) * ga / (ga - gb);
        vb = va;
        va = next;
    }
    restCathode = va;
    restPlate = lookup(TarnLib::kPlateCurve, 0.5 - va * plateScale);
}

void VantorReferenceModel::activate()
{
    std::copy(target, target + kSlots, current);
    channels.assign(size_t(numChannels), Channel {});
    for (Channel& channel : channels) {
        channel.dryHistory.assign(32, 0.0);
        channel.interpolationInput.assign(33, 0.0);
        channel.interpolationKey.assign(33, 0.0);
        channel.decimationInput.assign(size_t(32 * factor + 1), 0.0);
        // Starting in balance spares the output a start-up thump: in silence the plate stays at
        // restPlate and the difference from it near 0.
        channel.cathode = restCathode;
    }
    needle.position = meterMode == 1 ? vuZeroLevel : 0;
    needle.velocity = 0;
}

void VantorReferenceModel::glide()
{
    // The glide closes in on a target by a fixed fraction, so process compares power with epsilon
    // instead of 0. Falling there from 1 takes about 36 time constants of 50 ms, or 1.8 s.
    for (int i = 0; i < kSlots; ++i)
        current[i] = current[i] + (target[i] - current[i]) * smoothCoefficient;
}

// A damped second-order follower of the rectified drive, kept within 0 .. 1.
void VantorReferenceModel::moveNeedle(double drive)
{
    const double position = needle.position + needleRate * needle.velocity;
    needle.velocity = needle.velocity + ((drive - needle.velocity * 2.2222222222222223) - position) * needleRate;
    needle.position = std::min(std::max(position, 0.0), 1.0);
}

double VantorReferenceModel::process(const double* const* inputs, const double* const* keys, double* const* outputs,
                                     int numSamples)
{
    const int C = numChannels;
    const int F = factor;
    double minGain = 1;

    // Tested once per block, so the change of path waits for a block boundary. By then the fade
    // has brought the output to the delayed dry signal, which avoids a step. Filter, valve and
    // detector states stay frozen meanwhile.
    if (target[kPower] != 1 && current[kPower] <= epsilon) {
        // Pass-through: the input delayed by 32 samples.
        for (int n = 0; n < numSamples; ++n) {
            glide();
            for (int c = 0; c < C; ++c) {
                std::vector<double>& dry = channels[size_t(c)].dryHistory;
                // The output is written before the input is read, so the two buffers must not
                // overlap.
                outputs[c][n] = dry.front();
                dry.erase(dry.begin());
                dry.push_back(inputs[c][n]);
            }
            moveNeedle(0);
        }
        return normalizedOf('MByp') > 0.5 ? 0 : 1 - minGain;
    }

    for (int n = 0; n < numSamples; ++n) {
        glide();
        const double power = current[kPower];
        double inPeak = 0;
        double outPeak = 0;
        double dry[2];
        double up[4][2];
        double key[4][2];

        // Transformer stage at the host rate; then the program and the key are upsampled.
        for (int c = 0; c < C; ++c) {
            Channel& ch = channels[size_t(c)];
            const double x = inputs[c][n];
            dry[c] = ch.dryHistory.front();
            ch.dryHistory.erase(ch.dryHistory.begin());
            ch.dryHistory.push_back(x);

            const double s = ch.flux;
            // The flux left by the previous sample throttles the input: 0.5 passes 0.9375 of it
            // and 1 passes nothing. The clamp below keeps this factor within 0 .. 1.
            const double u = x * (1 - s * s * s * s);
            const double y = runSecondOrder(transformerFilter, u, ch.transformer);
            ch.flux = std::min(std::max((y * (1 / sampleRate) * fluxGain - s * fluxLeak) + s, -1.0), 1.0);
            trackPeak(inPeak, y * meterScale);

            pushNewest(ch.interpolationInput, y);
            // The key is read whether or not it is selected, so keys must be valid on this path;
            // its history is then ready when the key fades in.
            pushNewest(ch.interpolationKey, keys[c][n]);
            for (int p = 0; p < F; ++p) {
                double sumUp = 0;
                double sumKey = 0;
                for (int k = 0; k < 33; ++k) {
                    sumUp += interpolationKernel[size_t(p * 33 + k)] * ch.interpolationInput[size_t(k)];
                    sumKey += interpolationKernel[size_t(p * 33 + k)] * ch.interpolationKey[size_t(k)];
                }
                up[p][c] = sumUp;
                key[p][c] = sumKey;
            }
        }

        double o[4][2];
        for (int p = 0; p < F; ++p) {
            double program[2];
            double side[2];
            double env[2];
            for (int c = 0; c < C; ++c) {
                Channel& ch = channels[size_t(c)];
                // Valve stage between the pre-emphasis and its inverse.
                const double v = up[p][c] * gridDrive;
                const double e = runFirstOrder(&current[kEmphasisSection], v, ch.emphasis);
                // Density multiplies here and is divided out after the coupling filter, so it
                // changes how hard the curve is driven more than the level.
                ch.grid = ch.grid + (e * current[kDensity] - ch.grid) * gridCoefficient;
                const double plate = lookup(TarnLib::kPlateCurve, (ch.grid - ch.cathode) * plateScale + 0.5);
                ch.cathode = ch.cathode +
                             ((supply - plate) * cathodeResistance / plateResistance - ch.cathode) * cathodeCoefficient;
                double a = plate - restPlate;
                a = runFirstOrder(couplingFilter, a, ch.coupling);
                a = a * (1 / current[kDensity]);
                program[c] = runFirstOrder(&current[kDeemphasisSection], a, ch.deemphasis);

                // Side chain: program or external key, shaped, through the amplifier curve.
                const double s0 = program[c] + (key[p][c] - program[c]) * current[kExternalKey];
                side[c] = runFirstOrder(&current[kShapeSection], s0, ch.shape) + s0;
                const double amp =
                    lookup(TarnLib::kSidechainCurve, side[c] * current[kSidechainDrive] * sidechainScale + 0.5);
                const double m = runFirstOrder(detectorFilter, amp, ch.detectorFilter);

                // Two-stage detector.
                double d = std::fabs(m) - (ch.envelopeA + ch.envelopeB);
                if (d <= 0)
                    d = 0;
                ch.envelopeA = (d * attackA - ch.envelopeA * releaseA) + ch.envelopeA;
                ch.envelopeB = (d * attackB - ch.envelopeB * releaseB) + ch.envelopeB;
                env[c] = ch.envelopeB + ch.envelopeA;
            }
            // The mean needs the envelopes of both channels, hence the separate loop. At full link
            // the channels share one gain, which keeps the stereo image still.
            double mean = 0;
            for (int c = 0; c < C; ++c)
                mean += env[c];
            mean = mean * (1.0 / C);

            // Gain computer on the linked level.
            for (int c = 0; c < C; ++c) {
                const double level = env[c] + (mean - env[c]) * current[kLink];
                const double L = std::log(std::max(level, std::exp(logFloor)));
                const double* k = L >= knee ? curveAboveKnee : curveBelowKnee;
                // Torque multiplies the logarithm of the gain, so a torque of 2 squares it: 0.5
                // becomes 0.25.
                const double G = std::exp((k[4] * L * L * L * L + k[3] * L * L * L + k[2] * L * L + k[1] * L + k[0]) *
                                          current[kTorque]);
                if (G <= minGain)
                    minGain = G;
                o[p][c] = G * program[c] + (side[c] - G * program[c]) * current[kListen];
            }
        }

        // Decimation, read before this sample's values are stored, and the dry/wet mix.
        for (int c = 0; c < C; ++c) {
            // Reading first places the centre tap 16F sub-samples back, which is 16 host samples.
            // With the 16 of the interpolation that makes 32, the length of dryHistory, so wet and
            // dry line up in the mix.
            std::vector<double>& history = channels[size_t(c)].decimationInput;
            const size_t N = history.size();
            double w = decimationKernel[0] * history[N - 1];
            for (size_t j = 1; j < N; ++j)
                w += decimationKernel[j] * history[j - 1];
            for (int p = 0; p < F; ++p)
                pushNewest(history, o[p][c]);

            // At power 0 this is exactly the dry sample, matching the pass-through path.
            const double out = ((w * current[kOutputGain] - dry[c]) * current[kMix]) * power + dry[c];
            trackPeak(outPeak, out * meterScale);
            outputs[c][n] = out;
        }

        // Mode 1 shows the lowest gain of the block so far, not that of this sample, so the needle
        // depends on how the audio is split into blocks.
        const double source = meterMode == 0 ? inPeak : meterMode == 1 ? vuZeroLevel * minGain : outPeak;
        moveNeedle(std::fabs(power * source));
    }
    return normalizedOf('MByp') > 0.5 ? 0 : 1 - minGain;
}

double VantorReferenceModel::needleValue() const
{
    if (normalizedOf('MByp') > 0.5)
        return 0;
    const double dB = 20 * std::log10(std::max(needle.position / vuZeroLevel, epsilon));
    if (dB <= -20)
        return 0;
    double base = 0;
    for (int i = 0; i < 9; ++i) {
        // For example, -8.5 dB lies halfway through the second segment: 1/9 plus half of 1/9,
        // about 0.167. 0 dB gives 6/9.
        if (dB < vuMeterScale[i + 1])
            return base + (dB - vuMeterScale[i]) * 0.1111111111111111 / (vuMeterScale[i + 1] - vuMeterScale[i]);
        base += 0.1111111111111111;
    }
    return 1;
}

} // namespace TarnTest

/*
 * Turns filter settings, or an analogue transfer function, into the five-number records that the
 * section runners consume. The usual path limits the frequency, fills a SectionPolynomials with
 * unnormalised numerator and denominator, and hands it to writeNormalised, which divides by a0 and
 * fixes the storage order. No state is kept between calls.
 */
#include "core/dsp/BiquadDesign.h"

#include "core/dsp/DspMath.h"

#include <cmath>
#include <utility>

namespace TarnLib {

using Steinberg::int32;

namespace {

// Keeps w at or below 0.995 pi: at pi both s and 1 + c vanish, and with them the first-order a0 =
// 1 + c + s that everything is divided by.
constexpr double kFrequencyLimit = 0.4975;

// Unnormalised numerator (b) and denominator (a) of one section.
struct SectionPolynomials
{
    double b0 = 1.0, b1 = 0.0, b2 = 0.0;
    double a0 = 1.0, a1 = 0.0, a2 = 0.0;
};

// Shared by every design: the numerator scaled by `numeratorScale`, all divided by a0.
void writeNormalised(double* coefficients, const SectionPolynomials& s, double numeratorScale)
{
    coefficients[0] = s.b0 * numeratorScale / s.a0;
    coefficients[1] = s.b1 * numeratorScale / s.a0;
    // a1 is stored before b2 so that the first three entries alone are what processFirstOrder
    // reads. The numerator scale must stay off a1 and a2, or it would move the poles.
    coefficients[2] = s.a1 / s.a0;
    coefficients[3] = s.b2 * numeratorScale / s.a0;
    coefficients[4] = s.a2 / s.a0;
}

bool scalesNumeratorByGain(int32 type)
{
    return type != LowShelf1 && type != HighShelf1 && type != LowShelf && type != HighShelf && type != Peak;
}

// Bilinear transform with tan(w/2) = s / (1 + c), shared denominator of types 0 to 4.
SectionPolynomials firstOrderSection(int32 type, double s, double c, double gain)
{
    // Gain 0.5 gives k = 2. At 0 Hz the low shelf is then (b0 + b1) / (a0 + a1) = 2ks / 2s = 2,
    // which the swap below turns into 0.5.
    const double k = gain > 1.0 ? gain : 1.0 / gain;
    SectionPolynomials p;
    p.a0 = 1.0 + c + s;
    p.a1 = s - 1.0 - c;
    switch (type) {
    case LowPass1:
        p.b0 = s;
        p.b1 = s;
        break;
    case HighPass1:
        p.b0 = 1.0 + c;
        p.b1 = -(1.0 + c);
        break;
    case LowShelf1:
        p.b0 = k * s + 1.0 + c;
        p.b1 = k * s - 1.0 - c;
        break;
    case HighShelf1:
        p.b0 = k * (1.0 + c) + s;
        p.b1 = s - k * (1.0 + c);
        break;
    default: // AllPass1
        p.b0 = s - 1.0 - c;
        p.b1 = 1.0 + c + s;
        break;
    }
    // A cut is the exact inverse of the boost by 1 / gain.
    if ((type == LowShelf1 || type == HighShelf1) && gain < 1.0) {
        std::swap(p.b0, p.a0);
        std::swap(p.b1, p.a1);
    }
    return p;
}

// The second-order shelves of the cookbook, with their own numerator Q.
SectionPolynomials shelfSection(int32 type, double c, double gain, double alphaD, double alphaN)
{
    // The polynomials reach a * a at the shelf's end: gain 4 gives a = 2, and the low shelf at 0
    // Hz is 4 * a * a * (1 - c) over 4 * (1 - c), which is 4.
    const double a = std::sqrt(gain);
    const double twoSqrtA = 2.0 * std::sqrt(a);
    SectionPolynomials p;
    if (type == LowShelf) {
        p.b0 = a * ((a + 1.0) - (a - 1.0) * c + twoSqrtA * alphaN);
        p.b1 = 2.0 * a * ((a - 1.0) - (a + 1.0) * c);
        p.b2 = a * ((a + 1.0) - (a - 1.0) * c - twoSqrtA * alphaN);
        p.a0 = (a + 1.0) + (a - 1.0) * c + twoSqrtA * alphaD;
        p.a1 = -2.0 * ((a - 1.0) + (a + 1.0) * c);
        p.a2 = (a + 1.0) + (a - 1.0) * c - twoSqrtA * alphaD;
    } else {
        p.b0 = a * ((a + 1.0) + (a - 1.0) * c + twoSqrtA * alphaN);
        p.b1 = -2.0 * a * ((a - 1.0) + (a + 1.0) * c);
        p.b2 = a * ((a + 1.0) + (a - 1.0) * c - twoSqrtA * alphaN);
        p.a0 = (a + 1.0) - (a - 1.0) * c + twoSqrtA * alphaD;
        p.a1 = 2.0 * ((a - 1.0) - (a + 1.0) * c);
        p.a2 = (a + 1.0) - (a - 1.0) * c - twoSqrtA * alphaD;
    }
    return p;
}

// The remaining second-order sections; they share the denominator except the peak.
SectionPolynomials secondOrderSection(int32 type, double c, double gain, double alpha)
{
    SectionPolynomials p;
    p.a0 = 1.0 + alpha;
    p.a1 = -2.0 * c;
    p.a2 = 1.0 - alpha;
    switch (type) {
    case LowPass:
        p.b0 = (1.0 - c) / 2.0;
        p.b1 = 1.0 - c;
        p.b2 = (1.0 - c) / 2.0;
        break;
    case HighPass:
        p.b0 = (1.0 + c) / 2.0;
        p.b1 = -(1.0 + c);
        p.b2 = (1.0 + c) / 2.0;
        break;
    case BandPass:
        p.b0 = alpha;
        p.b1 = 0.0;
        p.b2 = -alpha;
        break;
    case Notch:
        p.b0 = 1.0;
        p.b1 = -2.0 * c;
        p.b2 = 1.0;
        break;
    case AllPass:
        p.b0 = 1.0 - alpha;
        p.b1 = -2.0 * c;
        p.b2 = 1.0 + alpha;
        break;
    default: // Peak
    {
        const double a = std::sqrt(gain);
        p.b0 = 1.0 + alpha * a;
        p.b1 = -2.0 * c;
        p.b2 = 1.0 - alpha * a;
        // Replaces the shared denominator. At the centre frequency the response is (alpha * a) /
        // (alpha / a) = a * a, so gain 4 peaks at 4.
        p.a0 = 1.0 + alpha / a;
        p.a2 = 1.0 - alpha / a;
        break;
    }
    }
    return p;
}

} // namespace

void designBiquad(double* coefficients, int32 type, double sampleRate, double frequency, double q, double gain,
                  double q2)
{
    if (type < LowPass1 || type > Peak) {
        SectionPolynomials flat;
        writeNormalised(coefficients, flat, gain);
        return;
    }
    const double limit = kFrequencyLimit * sampleRate;
    const double f = frequency >= limit ? limit : frequency;
    const double w = kTwoPi * f / sampleRate;
    const double s = std::sin(w);
    const double c = std::cos(w);

    double denominatorQ = q;
    double numeratorQ = q2;
    // Exchanging the Qs makes a cut the inverse of the boost by 1 / gain: with q = 0.7, q2 = 1.2
    // and gain 0.5 the denominator takes 1.2 and the numerator 0.7. Without a q2 a swap would put
    // its -1 into the denominator.
    if ((type == LowShelf || type == HighShelf) && gain < 1.0 && q2 > 0.0)
        std::swap(denominatorQ, numeratorQ);
    const double alphaD = s / (2.0 * denominatorQ);
    const double alphaN = numeratorQ > 0.0 ? s / (2.0 * numeratorQ) : alphaD;

    SectionPolynomials p;
    if (type <= AllPass1)
        p = firstOrderSection(type, s, c, gain);
    else if (type == LowShelf || type == HighShelf)
        p = shelfSection(type, c, gain, alphaD, alphaN);
    else
        p = secondOrderSection(type, c, gain, alphaD);
    writeNormalised(coefficients, p, scalesNumeratorByGain(type) ? gain : 1.0);
}

void bilinearTransform(double* coefficients, double sampleRate, double frequency, const double* numerator,
                       const double* denominator)
{
    const double limit = kFrequencyLimit * sampleRate;
    const double f = limit < frequency ? limit : frequency;
    // s becomes k * (1 - z^-1) / (1 + z^-1), with k chosen so that f maps onto itself. For f =
    // 1000 at 48000 Hz, k is about 95863 instead of the unwarped 96000.
    const double k = kTwoPi * f / std::tan(kPi * f / sampleRate);
    const double kk = k * k;
    const double n0 = numerator[0], n1 = numerator[1], n2 = numerator[2];
    const double d0 = denominator[0], d1 = denominator[1], d2 = denominator[2];

    SectionPolynomials p;
    // The order is the highest power present on either side. A first-order pair sent through these
    // formulas would gain a cancelling pole and zero at z = -1, on the unit circle.
    if (n2 != 0.0 || d2 != 0.0) {
        p.b0 = n0 + n1 * k + n2 * kk;
        p.b1 = 2.0 * (n0 - n2 * kk);
        p.b2 = n0 - n1 * k + n2 * kk;
        p.a0 = d0 + d1 * k + d2 * kk;
        p.a1 = 2.0 * (d0 - d2 * kk);
        p.a2 = d0 - d1 * k + d2 * kk;
    } else if (n1 != 0.0 || d1 != 0.0) {
        p.b0 = n0 + n1 * k;
        p.b1 = n0 - n1 * k;
        p.a0 = d0 + d1 * k;
        p.a1 = d0 - d1 * k;
    } else {
        p.b0 = n0;
        p.a0 = d0;
    }
    writeNormalised(coefficients, p, 1.0);
}

} // namespace TarnLib

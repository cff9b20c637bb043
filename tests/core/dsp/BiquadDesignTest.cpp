/*
 * Checks filter coefficient records three ways: by their frequency response, against the bilinear
 * transform of written-out analogue prototypes, and by running samples through them. A record
 * holds b0, b1, a1, b2, a2 in that order, with a0 normalised to 1, and the tests index it by these
 * positions. The design() helper makes a record, response() evaluates it on the unit circle and
 * magnitude() takes its absolute value. The prototype test relies on bilinearTransform, which has
 * tests of its own further down.
 */
#include "core/dsp/BiquadDesign.h"
#include "core/dsp/BiquadSection.h"
#include "core/dsp/DspMath.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>

using namespace TarnLib;
using Steinberg::int32;

namespace {

using Record = std::array<double, kBiquadCoefficientCount>;

// Sample rate of the tests; half of it, 24000 Hz, is the Nyquist frequency, and the guard at
// 0.4975 of it lies at 23880 Hz.
constexpr double kRate = 48000.0;

// Designs one record. The default q2 of -1 stands for "no second Q", which gives the same record
// as passing q again.
Record design(int32 type, double frequency, double q, double gain, double q2 = -1.0, double rate = kRate)
{
    Record r;
    // A coefficient that the design left unwritten would keep -99 and fail the comparisons,
    // instead of passing by chance as a zero.
    r.fill(-99.0);
    designBiquad(r.data(), type, rate, frequency, q, gain, q2);
    return r;
}

// Frequency response of a record at `frequency`.
std::complex<double> response(const Record& r, double frequency, double rate = kRate)
{
    // z1 is a delay of one sample at this frequency: 1 at 0 Hz and -1 at Nyquist, where the
    // response reduces to sums and differences of the coefficients.
    const std::complex<double> z1 = std::polar(1.0, -kTwoPi * frequency / rate);
    const std::complex<double> z2 = z1 * z1;
    // The numerator takes elements 0, 1 and 3, the denominator 1 and elements 2 and 4, because b2
    // is stored after a1.
    return (r[0] + r[1] * z1 + r[3] * z2) / (1.0 + r[2] * z1 + r[4] * z2);
}

double magnitude(const Record& r, double frequency, double rate = kRate)
{
    return std::abs(response(r, frequency, rate));
}

} // namespace

// A frequency at or past the guard must give the very record of the guard, hence the exact
// comparison. Without the limit, the prewarping tangent would run to infinity at Nyquist and
// change sign beyond it.
TEST(DesignBiquad, FrequenciesAtOrAboveTheGuardUseTheGuard)
{
    // The loop counts through the type numbers, so it covers the types only while they stay
    // consecutive from LowPass1 to Peak.
    for (int32 type = LowPass1; type <= Peak; ++type) {
        const Record guarded = design(type, 0.4975 * kRate, 0.8, 2.0, 1.3);
        for (double frequency : {0.4975 * kRate, 0.5 * kRate, 0.9 * kRate, 3.0 * kRate})
            EXPECT_EQ(design(type, frequency, 0.8, 2.0, 1.3), guarded) << "type " << type << " at " << frequency;
        // 0.49 of the rate is 23520 Hz, just under the guard at 23880 Hz; a differing record shows
        // that the limit does not set in too early.
        EXPECT_NE(design(type, 0.49 * kRate, 0.8, 2.0, 1.3), guarded) << "type " << type;
    }
}

// Probes lie where the answer is known without the formula: 0 Hz and Nyquist, to which the
// bilinear transform maps zero and infinite analogue frequency, the design frequency itself, and
// arbitrary points for the all-passes.
TEST(DesignBiquad, ResponsesMatchTheirTypes)
{
    const double f = 1000.0;
    const double nyquist = kRate / 2.0;
    // Each row gives type, linear gain, probe frequency and expected magnitude. A low shelf of
    // gain 4, for example, reads 4 at 0 Hz and 1 at Nyquist, and a high shelf the reverse; an
    // all-pass reads its gain wherever it is probed.
    const struct
    {
        int32 type;
        double gain;
        double probe;
        double expected;
    } cases[] = {
        {LowPass1, 0.5, 0.0, 0.5},
        {LowPass1, 0.5, nyquist, 0.0},
        {HighPass1, 2.0, 0.0, 0.0},
        {HighPass1, 2.0, nyquist, 2.0},
        {LowShelf1, 4.0, 0.0, 4.0},
        {LowShelf1, 4.0, nyquist, 1.0},
        {HighShelf1, 4.0, 0.0, 1.0},
        {HighShelf1, 4.0, nyquist, 4.0},
        {HighShelf1, 0.25, nyquist, 0.25},
        {AllPass1, 1.0, 300.0, 1.0},
        {AllPass1, 1.5, 9000.0, 1.5},
        {LowPass, 2.0, 0.0, 2.0},
        {LowPass, 2.0, nyquist, 0.0},
        {HighPass, 0.5, 0.0, 0.0},
        {HighPass, 0.5, nyquist, 0.5},
        {BandPass, 3.0, f, 3.0},
        {BandPass, 3.0, 0.0, 0.0},
        {Notch, 1.0, f, 0.0},
        {Notch, 1.0, 0.0, 1.0},
        {AllPass, 1.0, 5000.0, 1.0},
        {LowShelf, 2.0, 0.0, 2.0},
        {LowShelf, 2.0, nyquist, 1.0},
        {HighShelf, 0.5, 0.0, 1.0},
        {HighShelf, 0.5, nyquist, 0.5},
        {Peak, 2.0, f, 2.0},
        {Peak, 0.5, f, 0.5},
        {Peak, 2.0, 0.0, 1.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(magnitude(design(c.type, f, 0.7, c.gain), c.probe), c.expected, 1e-9)
            << "type " << c.type << " gain " << c.gain << " at " << c.probe;
}

// Every design is the bilinear transform, prewarped at its frequency, of its analogue prototype;
// the second-order ones are written in s / w0, so that their Q, gain and second Q all take part.
TEST(DesignBiquad, EveryTypeIsTheBilinearTransformOfItsAnaloguePrototype)
{
    const double f = 1500.0;
    const double w = kTwoPi * f;
    // In the second-order rows each s comes with one factor u and s squared with u * u, which
    // scales the prototype to the design frequency.
    const double u = 1.0 / w; // s / w0 = u s
    const double q = 0.8;
    const double q2 = 1.3;
    const double boost = 2.5, cut = 0.4;
    // A is the square root of the linear gain, so a * a is 2.5 again: the low shelf's n[0] / d[0]
    // = a * a / 1 is its gain at 0 Hz.
    const double a = std::sqrt(boost), b = std::sqrt(cut); // the cookbook's A of the boost and the cut
    // The shelves' middle terms carry the square root of A, the fourth root of the gain.
    const double ra = std::sqrt(a), rb = std::sqrt(b);
    const struct
    {
        int32 type;
        double gain;
        double q2;
        // Numerator and denominator are in ascending powers of s: n[0] + n[1] s + n[2] s^2. The
        // first-order cut of 0.25 therefore reads (w + s) / (4 w + s), which is 1/4 at s = 0 and
        // tends to 1 for large s.
        double n[3];
        double d[3];
    } cases[] = {
        {LowPass1, 0.7, -1.0, {0.7 * w, 0.0, 0.0}, {w, 1.0, 0.0}},
        {HighPass1, 1.3, -1.0, {0.0, 1.3, 0.0}, {w, 1.0, 0.0}},
        {LowShelf1, 3.0, -1.0, {3.0 * w, 1.0, 0.0}, {w, 1.0, 0.0}},
        {LowShelf1, 0.25, -1.0, {w, 1.0, 0.0}, {4.0 * w, 1.0, 0.0}},
        {HighShelf1, 3.0, -1.0, {w, 3.0, 0.0}, {w, 1.0, 0.0}},
        {HighShelf1, 0.25, -1.0, {w, 1.0, 0.0}, {w, 4.0, 0.0}},
        {AllPass1, 0.9, -1.0, {0.9 * w, -0.9, 0.0}, {w, 1.0, 0.0}},
        {LowPass, 1.2, -1.0, {1.2, 0.0, 0.0}, {1.0, u / q, u * u}},
        {HighPass, 0.8, -1.0, {0.0, 0.0, 0.8 * u * u}, {1.0, u / q, u * u}},
        {BandPass, 2.0, -1.0, {0.0, 2.0 * u / q, 0.0}, {1.0, u / q, u * u}},
        {Notch, 0.5, -1.0, {0.5, 0.0, 0.5 * u * u}, {1.0, u / q, u * u}},
        {AllPass, 1.1, -1.0, {1.1, -1.1 * u / q, 1.1 * u * u}, {1.0, u / q, u * u}},
        {Peak, boost, -1.0, {1.0, u * a / q, u * u}, {1.0, u / (a * q), u * u}},
        {Peak, cut, -1.0, {1.0, u * b / q, u * u}, {1.0, u / (b * q), u * u}},
        // Shelves: a boost has q in its poles and q2 in its zeros, a cut the reverse.
        {LowShelf, boost, q2, {a * a, a * ra * u / q2, a * u * u}, {1.0, ra * u / q, a * u * u}},
        {LowShelf, boost, -1.0, {a * a, a * ra * u / q, a * u * u}, {1.0, ra * u / q, a * u * u}},
        {LowShelf, cut, q2, {b * b, b * rb * u / q, b * u * u}, {1.0, rb * u / q2, b * u * u}},
        {LowShelf, cut, -1.0, {b * b, b * rb * u / q, b * u * u}, {1.0, rb * u / q, b * u * u}},
        {HighShelf, boost, q2, {a, a * ra * u / q2, a * a * u * u}, {a, ra * u / q, u * u}},
        {HighShelf, cut, q2, {b, b * rb * u / q, b * b * u * u}, {b, rb * u / q2, u * u}},
        {HighShelf, cut, -1.0, {b, b * rb * u / q, b * b * u * u}, {b, rb * u / q, u * u}},
    };
    for (const auto& c : cases) {
        Record expected;
        bilinearTransform(expected.data(), kRate, f, c.n, c.d);
        // The same q goes to the first-order types too, whose prototypes have no Q; their rows
        // match only if the design ignores it.
        const Record designed = design(c.type, f, q, c.gain, c.q2);
        for (int32 i = 0; i < kBiquadCoefficientCount; ++i)
            EXPECT_NEAR(designed[i], expected[i], 1e-12)
                << "type " << c.type << " gain " << c.gain << " q2 " << c.q2 << " coefficient " << i;
    }
}

// The prototype (w - s) / (w + s) becomes (1 - j) / (1 + j) = -j at s = jw, which is a turn of -90
// degrees. Prewarping puts that point exactly on the design frequency.
TEST(DesignBiquad, FirstOrderAllPassTurnsBy90DegreesAtItsFrequency)
{
    const Record r = design(AllPass1, 2500.0, 1.0, 1.0);
    EXPECT_NEAR(std::arg(response(r, 2500.0)), -kPi / 2.0, 1e-12);
    // The second-order elements must be exactly zero, since a first-order section is run with a
    // single state that has no place for them.
    EXPECT_EQ(r[3], 0.0);
    EXPECT_EQ(r[4], 0.0);
}

// Gains 4 and 0.25 are reciprocal, so the two filters in series must cancel, in the coefficients
// as well as in the magnitudes.
TEST(DesignBiquad, FirstOrderShelfCutIsTheExactInverseOfTheBoost)
{
    for (int32 type : {LowShelf1, HighShelf1}) {
        const Record boost = design(type, 120.0, 1.0, 4.0);
        const Record cut = design(type, 120.0, 1.0, 0.25);
        // Inverting swaps numerator and denominator; dividing by the boost's b0 restores the
        // leading 1. This gives b0 = 1 / b0', b1 = a1' / b0' and a1 = b1' / b0', with the primed
        // values from the boost.
        EXPECT_NEAR(cut[0], 1.0 / boost[0], 1e-15);
        EXPECT_NEAR(cut[1], boost[2] / boost[0], 1e-15);
        EXPECT_NEAR(cut[2], boost[1] / boost[0], 1e-15);
        for (double probe : {0.0, 50.0, 120.0, 1000.0, 20000.0})
            EXPECT_NEAR(magnitude(boost, probe) * magnitude(cut, probe), 1.0, 1e-12) << type << " at " << probe;
    }
}

// At gain 1 numerator and denominator are the same polynomial, so b0 is 1 and b1, b2 equal a1, a2.
// The filter then passes its input unchanged although its coefficients are not zero.
TEST(DesignBiquad, UnityGainShelvesAndPeakAreIdentitySections)
{
    for (int32 type : {LowShelf1, HighShelf1, LowShelf, HighShelf, Peak}) {
        const Record r = design(type, 800.0, 0.9, 1.0);
        EXPECT_NEAR(r[0], 1.0, 1e-15) << type;
        EXPECT_NEAR(r[1], r[2], 1e-15) << type;
        EXPECT_NEAR(r[3], r[4], 1e-15) << type;
    }
    // The peak must meet this without rounding error, where the shelves are allowed 1e-15.
    const Record peak = design(Peak, 800.0, 0.9, 1.0);
    EXPECT_EQ(peak[0], 1.0);
    EXPECT_EQ(peak[1], peak[2]);
    EXPECT_EQ(peak[3], peak[4]);
}

// For a cut, q shapes the zeros and q2 the poles. Two designs with a single Q, one of 1.2 and one
// of 0.7, supply the expected poles and zeros.
TEST(DesignBiquad, SecondOrderShelfCutTakesTheSecondQForItsPoles)
{
    for (int32 type : {LowShelf, HighShelf}) {
        const Record cut = design(type, 300.0, 0.7, 0.5, 1.2);
        const Record poles = design(type, 300.0, 1.2, 0.5);
        const Record zeros = design(type, 300.0, 0.7, 0.5);
        EXPECT_EQ(cut[2], poles[2]) << type;
        EXPECT_EQ(cut[4], poles[4]) << type;
        // Normalising by a0 scales the numerator by a factor that depends on the poles, so the
        // zeros are compared through ratios to b0, where this factor drops out.
        EXPECT_NEAR(cut[1] / cut[0], zeros[1] / zeros[0], 1e-13) << type;
        EXPECT_NEAR(cut[3] / cut[0], zeros[3] / zeros[0], 1e-13) << type;

        // A q2 of -1 must give exactly the record of q2 = q.
        EXPECT_EQ(design(type, 300.0, 0.7, 0.5, -1.0), design(type, 300.0, 0.7, 0.5, 0.7)) << type;
        // A boost keeps q for the poles and q2 for the zeros.
        const Record boost = design(type, 300.0, 0.7, 2.0, 1.2);
        EXPECT_EQ(boost[2], design(type, 300.0, 0.7, 2.0)[2]) << type;
    }
}

// A type number outside the known range yields b0 = gain and zeros elsewhere, so the section
// scales its input and filters nothing.
TEST(DesignBiquad, UnknownTypesArePureGains)
{
    for (int32 type : {-1, 13, 100}) {
        const Record r = design(type, 1000.0, 0.7, 0.3);
        EXPECT_EQ(r[0], 0.3);
        for (int32 i = 1; i < kBiquadCoefficientCount; ++i)
            EXPECT_EQ(r[i], 0.0) << "type " << type << " coefficient " << i;
    }
}

// With no power of s on either side, the result is 3 / 4 = 0.75 and nothing else. Treated as first
// order it would carry a cancelling pole and zero, with b1 = 0.75 and a1 = 1.
TEST(BilinearTransform, OrderZeroIsAPlainRatio)
{
    const double n[3] = {3.0, 0.0, 0.0};
    const double d[3] = {4.0, 0.0, 0.0};
    Record r;
    bilinearTransform(r.data(), kRate, 1000.0, n, d);
    EXPECT_EQ(r, (Record {0.75, 0.0, 0.0, 0.0, 0.0}));
}

// The three prototypes have magnitude sqrt(0.5) at omega: the low-pass gives |w / (w + jw)|, and
// in the Butterworth the squared terms cancel and leave 1 / sqrt(2). The digital filter keeps this
// value at f only if the transform is prewarped there.
TEST(BilinearTransform, PrewarpingMatchesTheAnalogueResponseAtTheFrequency)
{
    const double f = 3000.0;
    const double omega = kTwoPi * f;
    const struct
    {
        double n[3];
        double d[3];
        bool secondOrder;
    } cases[] = {
        {{omega, 0.0, 0.0}, {omega, 1.0, 0.0}, false},                                   // first-order low-pass
        {{0.0, 1.0, 0.0}, {omega, 1.0, 0.0}, false},                                     // first-order high-pass
        {{omega * omega, 0.0, 0.0}, {omega * omega, std::sqrt(2.0) * omega, 1.0}, true}, // Butterworth
    };
    for (const auto& c : cases) {
        Record r;
        bilinearTransform(r.data(), kRate, f, c.n, c.d);
        EXPECT_NEAR(magnitude(r, f), std::sqrt(0.5), 1e-12);
        // A prototype without an s^2 term must stay first order, with exact zeros in b2 and a2.
        if (!c.secondOrder) {
            EXPECT_EQ(r[3], 0.0);
            EXPECT_EQ(r[4], 0.0);
        }
    }
}

// The transform applies the guard itself, not just designBiquad: 33600 Hz gives the record of
// 23880 Hz.
TEST(BilinearTransform, FrequenciesAboveTheGuardUseTheGuard)
{
    const double n[3] = {1.0, 0.5, 0.0};
    const double d[3] = {1.0, 2.0, 0.001};
    Record guarded, high;
    bilinearTransform(guarded.data(), kRate, 0.4975 * kRate, n, d);
    bilinearTransform(high.data(), kRate, 0.7 * kRate, n, d);
    EXPECT_EQ(guarded, high);
}

// The reference output comes from the input and output histories, while processBiquad keeps two
// combined states. The two agree up to rounding, hence the tolerance.
TEST(BiquadSection, TransposedDirectFormFollowsTheDifferenceEquation)
{
    const Record r = design(Peak, 2000.0, 1.4, 3.0);
    double state[2] = {};
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
    for (int32 n = 0; n < 64; ++n) {
        // The extra 1 at sample 5 adds a jump with wide frequency content to the steady sine.
        const double x = std::sin(0.3 * n) + (n == 5 ? 1.0 : 0.0);
        const double y = processBiquad(r.data(), x, state);
        const double direct = r[0] * x + r[1] * x1 + r[3] * x2 - r[2] * y1 - r[4] * y2;
        ASSERT_NEAR(y, direct, 1e-12) << n;
        // The older value of each pair is moved first; the other order would overwrite x1 and y1
        // before they were saved.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
    }

    // A first-order record has b2 = a2 = 0, so the second state of the full section stays zero and
    // both routines must agree exactly.
    const Record shelf = design(LowShelf1, 200.0, 1.0, 2.0);
    double fullState[2] = {};
    double firstOrderState = 0.0;
    for (int32 n = 0; n < 64; ++n) {
        const double x = std::cos(0.11 * n);
        ASSERT_EQ(processFirstOrder(shelf.data(), x, firstOrderState), processBiquad(shelf.data(), x, fullState));
    }
}

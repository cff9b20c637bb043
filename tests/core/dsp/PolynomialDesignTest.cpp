/*
 * Checks the steps that turn an analog transfer function into a cascade of biquad records.
 * Polynomials are held constant term first, and the early tests compare their derivative, roots,
 * Chebyshev expansion and extrema with small known answers. The later ones run the whole
 * conversion, judging it against a direct bilinear transform or by its response on the unit
 * circle. Output buffers mostly start from marker values such as 99, so a coefficient left
 * unwritten shows up as a mismatch.
 */
#include "core/dsp/BiquadDesign.h"
#include "core/dsp/DspMath.h"
#include "core/dsp/PolynomialDesign.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

using namespace TarnLib;
using Steinberg::int32;
using Complex = std::complex<double>;

namespace {

constexpr double kRate = 48000.0;

// Roots sorted by real, then imaginary part, for comparison with an expected set.
Roots sorted(Roots roots)
{
    // std::complex has no ordering of its own. Real parts are compared exactly, so a conjugate
    // pair puts its negative imaginary part first only when both real parts are identical.
    std::sort(roots.begin(), roots.end(), [](const Complex& a, const Complex& b) {
        return a.real() != b.real() ? a.real() < b.real() : a.imag() < b.imag();
    });
    return roots;
}

// Response of a cascade of `count` records at `frequency`.
Complex cascadeResponse(const std::vector<double>& records, int32 count, double frequency)
{
    const Complex z1 = std::polar(1.0, -kTwoPi * frequency / kRate);
    Complex h = 1.0;
    for (int32 i = 0; i < count; ++i) {
        const double* r = records.data() + i * kBiquadCoefficientCount;
        // A record holds b0, b1, a1, b2, a2, with a0 taken as 1. At frequency 0, z1 is 1 and each
        // factor is (b0 + b1 + b2) / (1 + a1 + a2).
        h *= (r[0] + r[1] * z1 + r[3] * z1 * z1) / (1.0 + r[2] * z1 + r[4] * z1 * z1);
    }
    return h;
}

} // namespace

TEST(PolyDerivative, ScalesEachCoefficientByItsPower)
{
    const double coefficients[] = {1.0, 2.0, 3.0, 4.0};
    double derivative[3] = {};
    polyDerivative(3, coefficients, derivative);
    EXPECT_EQ(std::vector<double>(derivative, derivative + 3), (std::vector<double> {2.0, 6.0, 12.0}));
    // The derivative of a constant has no coefficients, so nothing may be written, not even a
    // zero.
    double untouched = 7.0;
    polyDerivative(0, coefficients, &untouched);
    EXPECT_EQ(untouched, 7.0);
}

TEST(PolyRoots, FindsTheRootsAndReturnsTheInverseLeadingCoefficient)
{
    // {-4, 2} is 2x - 4: root 2, inverse leading coefficient 1/2. {-6, 11, -6, 1} is (x - 1)(x -
    // 2)(x - 3). A constant has no roots, yet still returns its inverse, 1/5 for 5.
    const struct
    {
        Polynomial polynomial;
        Roots expected;
        double inverseLeading;
    } cases[] = {
        {{-4.0, 2.0}, {{2.0, 0.0}}, 0.5},
        {{1.0, 0.0, 1.0}, {{0.0, -1.0}, {0.0, 1.0}}, 1.0},
        {{-6.0, 11.0, -6.0, 1.0}, {{1.0, 0.0}, {2.0, 0.0}, {3.0, 0.0}}, 1.0},
        {{5.0}, {}, 0.2},
    };
    for (const auto& c : cases) {
        // The stale root must vanish: results replace the vector's contents and are not appended.
        Roots roots {{9.0, 9.0}};
        EXPECT_EQ(polyRoots(c.polynomial, roots), c.inverseLeading);
        ASSERT_EQ(roots.size(), c.expected.size());
        const Roots found = sorted(roots);
        for (size_t i = 0; i < found.size(); ++i) {
            EXPECT_NEAR(found[i].real(), c.expected[i].real(), 1e-12);
            EXPECT_NEAR(found[i].imag(), c.expected[i].imag(), 1e-12);
        }
    }
    // Without a leading coefficient there is nothing to invert, so the result is 0; the output is
    // still emptied.
    Roots none {{1.0, 0.0}};
    EXPECT_EQ(polyRoots(Polynomial {}, none), 0.0);
    EXPECT_TRUE(none.empty());
}

TEST(ChebyshevToPolynomial, ExpandsTheSeriesAtTheScaledArgument)
{
    // With T2(y) = 2y^2 - 1, scale 2 puts y = 2x and gives 8x^2 - 1. The series {1, 2, 3} is 1 +
    // 2x + 3(2x^2 - 1), which collects to -2 + 2x + 6x^2.
    const struct
    {
        std::vector<double> series;
        double scale;
        std::vector<double> expected;
    } cases[] = {
        {{0.0, 0.0, 1.0}, 1.0, {-1.0, 0.0, 2.0}},
        {{0.0, 0.0, 1.0}, 2.0, {-1.0, 0.0, 8.0}},
        {{0.0, 0.0, 0.0, 1.0}, 1.0, {0.0, -3.0, 0.0, 4.0}},
        {{1.0, 2.0, 3.0}, 1.0, {-2.0, 2.0, 6.0}},
        {{0.5, -1.0}, 3.0, {0.5, -3.0}},
    };
    for (const auto& c : cases) {
        const int32 n = static_cast<int32>(c.series.size()) - 1;
        std::vector<double> out(n + 1, 99.0);
        EXPECT_TRUE(chebyshevToPolynomial(n, out.data(), c.series.data(), c.scale));
        EXPECT_EQ(out, c.expected);
    }
    double out = 99.0;
    const double constant = 1.0;
    EXPECT_FALSE(chebyshevToPolynomial(0, &out, &constant, 1.0));
}

TEST(FindNearestExtrema, TakesTheRealExtremaClosestToZero)
{
    // The result is a flag, not a count: x^3 - 3x has extrema on both sides and still gives 1. An
    // extremum at 0 itself lies on neither side. In the third case -0.5 wins over -2 because it is
    // nearer to zero.
    const struct
    {
        std::vector<double> coefficients;
        int32 found;
        double below;
        double above;
    } cases[] = {
        {{0.0, -3.0, 0.0, 1.0}, 1, -1.0, 1.0},                // x^3 - 3x
        {{0.0, 0.0, 1.0}, 0, 0.0, 0.0},                       // x^2: one extremum, at 0
        {{0.0, -3.0, -3.25, -1.0 / 6.0, 0.25}, 1, -0.5, 3.0}, // extrema at -2, -0.5 and 3
        {{1.0, 2.0, 1.0, 1.0 / 3.0}, 0, 0.0, 0.0},            // derivative (x + 1)^2 + 1: none real
        {{0.0, 1.0}, 0, 0.0, 0.0},                            // a line
    };
    for (const auto& c : cases) {
        // When nothing is found, both outputs must still be overwritten, with 0.
        double below = 99.0, above = 99.0;
        const int32 n = static_cast<int32>(c.coefficients.size()) - 1;
        EXPECT_EQ(findNearestExtrema(n, c.coefficients.data(), below, above), c.found);
        EXPECT_NEAR(below, c.below, 1e-12);
        EXPECT_NEAR(above, c.above, 1e-12);
    }
}

TEST(RationalRoots, ReturnsTheRatioOfLeadingCoefficients)
{
    Roots zeros, poles;
    // The leading coefficients are 2 and 8, hence 2 / 8 = 0.25.
    EXPECT_EQ(rationalRoots({-4.0, 2.0}, {1.0, 0.0, 8.0}, zeros, poles), 0.25);
    EXPECT_EQ(zeros.size(), 1u);
    EXPECT_EQ(poles.size(), 2u);
}

TEST(AnalogToBiquads, SecondOrderPrototypeEqualsItsBilinearTransform)
{
    const double f = 2000.0;
    const double w = kTwoPi * f;
    const Polynomial numerator {w * w};
    const Polynomial denominator {w * w, std::sqrt(2.0) * w, 1.0};
    std::vector<double> cascade(kBiquadCoefficientCount, 99.0);
    analogToBiquads(cascade.data(), numerator, denominator, kRate, f, 1.0);
    // The direct transform reads three coefficients per polynomial, so the constant numerator is
    // padded with zeros. Order 2 fills a single section, which makes the two results comparable
    // entry by entry.
    const double n[3] = {w * w, 0.0, 0.0};
    double direct[kBiquadCoefficientCount];
    bilinearTransform(direct, kRate, f, n, denominator.data());
    for (int32 i = 0; i < kBiquadCoefficientCount; ++i)
        EXPECT_NEAR(cascade[i], direct[i], 1e-12) << i;
}

TEST(AnalogToBiquads, ThirdOrderPrototypeEndsWithItsSingleRealPole)
{
    // Butterworth low-pass of order 3: w^3 / ((s + w)(s^2 + w s + w^2)).
    const double f = 1500.0;
    const double w = kTwoPi * f;
    const Polynomial numerator {w * w * w};
    const Polynomial denominator {w * w * w, 2.0 * w * w, 2.0 * w, 1.0};
    std::vector<double> cascade(2 * kBiquadCoefficientCount, 99.0);
    analogToBiquads(cascade.data(), numerator, denominator, kRate, f, 1.0);
    EXPECT_NE(cascade[4], 0.0);                           // the complex pair
    // Entries 3 and 4 are b2 and a2; both have to be zero for the section to be of first order.
    EXPECT_EQ(cascade[kBiquadCoefficientCount + 3], 0.0); // the real pole: first order
    EXPECT_EQ(cascade[kBiquadCoefficientCount + 4], 0.0);
    // At s = 0 the prototype is w^3 / w^3 = 1. At f its magnitude is sqrt(0.5), and the digital
    // cascade must meet that value at the same frequency.
    EXPECT_NEAR(std::abs(cascadeResponse(cascade, 2, 0.0)), 1.0, 1e-9);
    EXPECT_NEAR(std::abs(cascadeResponse(cascade, 2, f)), std::sqrt(0.5), 1e-9);
    // The gain is spread equally: both numerators have the same L1 norm.
    const auto norm = [&](int32 i) {
        const double* r = cascade.data() + i * kBiquadCoefficientCount;
        return std::fabs(r[0]) + std::fabs(r[1]) + std::fabs(r[3]);
    };
    EXPECT_NEAR(norm(0), norm(1), 1e-12);
}

TEST(PairRootsIntoSections, GroupsConjugatePairsAndSortsTheSingleRootLast)
{
    // The real pole comes first in the input, so its move to the last section is visible.
    const Roots poles {{-1.0, 0.0}, {-0.5, 0.8660254037844386}, {-0.5, -0.8660254037844386}};
    std::vector<SectionRoots> sections;
    pairRootsIntoSections({}, poles, sections, 8);
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].pole1, poles[1]);
    EXPECT_EQ(sections[0].pole2, poles[2]);
    EXPECT_EQ(sections[1].pole1, poles[0]);
    EXPECT_FALSE(isPresent(sections[1].pole2));
    EXPECT_FALSE(isPresent(sections[0].zero1));
    // Here the key equals the real part of the section's poles, and the larger key comes first.
    // The sort below must therefore keep this order.
    EXPECT_EQ(sections[0].key, -0.5);
    EXPECT_EQ(sections[1].key, -1.0);

    sortSections(sections);
    EXPECT_EQ(sections[0].key, -0.5);
    EXPECT_EQ(sections[1].key, -1.0);

    std::vector<SectionRoots> untouched;
    pairRootsIntoSections({}, {}, untouched, 8);
    EXPECT_TRUE(untouched.empty());
}

TEST(Sinc, IsOneAtZeroAndSinOverXElsewhere)
{
    EXPECT_EQ(sinc(0.0), 1.0);
    EXPECT_EQ(sinc(1e-17), 1.0);
    EXPECT_EQ(sinc(-2.220446049250313e-16), 1.0);
    EXPECT_EQ(sinc(0.5), std::sin(0.5) / 0.5);
    // The double nearest to pi has a sine of about 1.2e-16; divided by pi that is about 4e-17, not
    // exactly 0.
    EXPECT_NEAR(sinc(kPi), 0.0, 1e-16);
}

/*
 * Turns an analogue transfer function into a cascade of digital second-order sections, and
 * supplies polynomial helpers for derivatives, Chebyshev series and extrema. On the main path the
 * roots of numerator and denominator come from companion matrices, are grouped into sections by
 * position on the real axis, sorted, and then transformed section by section into coefficient
 * records. A section member without a root has a NaN real part, so arithmetic on members has to be
 * guarded by isPresent. Non-real roots are expected in conjugate pairs, which keeps the section
 * coefficients real.
 */
#include "core/dsp/PolynomialDesign.h"

#include "core/dsp/BiquadDesign.h"

#include <Eigen/Eigenvalues>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace TarnLib {

using Steinberg::int32;
using Complex = std::complex<double>;

namespace {

// Upper bound only; the refinement stops earlier once no section moves.
constexpr int32 kPairingPasses = 8;

double leadingCoefficient(const Polynomial& polynomial)
{
    return polynomial.empty() ? 0.0 : polynomial.back();
}

bool isAbove(const Complex& r)
{
    return r.imag() > 0.0;
}
bool isBelow(const Complex& r)
{
    return r.imag() < 0.0;
}
// The exact comparison with 0 works because the real eigenvalue solver returns real eigenvalues
// with an imaginary part of exactly 0 and the others as conjugate pairs.
bool isReal(const Complex& r)
{
    return r.imag() == 0.0;
}

// Squared distance of a root from a section's place on the real axis.
double distanceFrom(double key, const Complex& root)
{
    const double offset = key - root.real();
    return offset * offset + root.imag() * root.imag();
}

// The nearest root that is still free and accepted, -1 when there is none; ties go to the
// earlier root.
int32 nearestFreeRoot(const Roots& roots, const std::vector<bool>& taken, double key, bool (*accept)(const Complex&))
{
    int32 best = -1;
    double bestDistance = 0.0;
    for (int32 i = 0; i < static_cast<int32>(roots.size()); ++i) {
        if (taken[i] || !accept(roots[i]))
            continue;
        const double distance = distanceFrom(key, roots[i]);
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

// Takes the nearest free root of the preferred half-plane, else the nearest free real root,
// into `member`; a member for which nothing is free keeps its value.
void takeNearest(const Roots& roots, std::vector<bool>& taken, double key, bool (*preferred)(const Complex&),
                 Complex& member)
{
    int32 chosen = nearestFreeRoot(roots, taken, key, preferred);
    if (chosen < 0)
        chosen = nearestFreeRoot(roots, taken, key, isReal);
    // Whether a root is free depends only on how many of each kind are left, not on the keys, so
    // every pass fills the same members and the others stay absent.
    if (chosen < 0)
        return;
    member = roots[chosen];
    taken[chosen] = true;
}

// Mean real part of a section's present members.
double meanOfMembers(const SectionRoots& section)
{
    // Dividing by the count needs at least one member. The longer root list provides it: with
    // conjugate pairs, each section receives at least one of its roots.
    double sum = 0.0;
    int32 count = 0;
    for (const Complex* member : {&section.pole1, &section.pole2, &section.zero1, &section.zero2}) {
        if (!isPresent(*member))
            continue;
        sum += member->real();
        ++count;
    }
    return sum / count;
}

// Coefficients N0, N1, N2 of scale * (s - first)(s - second) over the present members.
void sectionPolynomial(const Complex& first, const Complex& second, double scale, double* out)
{
    const bool hasFirst = isPresent(first);
    const bool hasSecond = isPresent(second);
    if (hasFirst && hasSecond) {
        // The imaginary parts cancel for a conjugate or a real pair, so only real parts are
        // formed. Roots -1 + 2i and -1 - 2i with scale 1 give 1 + 4 = 5, 2 and 1, that is s^2 + 2s
        // + 5.
        out[0] = scale * (first.real() * second.real() - first.imag() * second.imag());
        out[1] = -scale * (first.real() + second.real());
        out[2] = scale;
    } else if (hasFirst || hasSecond) {
        // A single root is real, leaving a first-order polynomial: root -3 with scale 2 gives 6 +
        // 2s.
        out[0] = -scale * (hasFirst ? first : second).real();
        out[1] = scale;
        out[2] = 0.0;
    } else {
        out[0] = scale;
        out[1] = 0.0;
        out[2] = 0.0;
    }
}

} // namespace

bool isPresent(const Complex& root)
{
    return !std::isnan(root.real());
}

void polyDerivative(int32 n, const double* coefficients, double* derivative)
{
    // Reads n + 1 coefficients and writes n: 1 + 2x + 3x^2 with n = 2 gives 2, 6.
    for (int32 i = 0; i < n; ++i)
        derivative[i] = (i + 1) * coefficients[i + 1];
}

double polyRoots(const Polynomial& polynomial, Roots& roots)
{
    roots.clear();
    if (polynomial.empty())
        return 0.0;
    const int32 n = static_cast<int32>(polynomial.size()) - 1;
    // The last coefficient must not be 0, since it divides all the others; trailing zeros are not
    // trimmed here.
    const double an = polynomial[n];
    if (n < 1)
        return 1.0 / an;
    Eigen::MatrixXd companion = Eigen::MatrixXd::Zero(n, n);
    for (int32 i = 1; i < n; ++i)
        companion(i, i - 1) = 1.0;
    // With ones below the diagonal, this last column makes the characteristic polynomial equal to
    // the input divided by an. For 2 - 3x + x^2 the column is -2, 3 and the eigenvalues are 1 and
    // 2.
    for (int32 k = 0; k < n; ++k)
        companion(k, n - 1) = -polynomial[k] / an;
    const Eigen::EigenSolver<Eigen::MatrixXd> solver(companion, false);
    const Eigen::VectorXcd& values = solver.eigenvalues();
    roots.resize(n);
    for (int32 i = 0; i < n; ++i)
        roots[i] = values[i];
    return 1.0 / an;
}

bool chebyshevToPolynomial(int32 n, double* out, const double* chebyshev, double scale)
{
    if (n < 1)
        return false;
    // T(k-2), T(k-1) and T(k) as power coefficients, each n + 1 long.
    std::vector<double> older(n + 1, 0.0), previous(n + 1, 0.0), current(n + 1, 0.0);
    older[0] = 1.0;
    previous[1] = 1.0;
    std::fill(out, out + n + 1, 0.0);
    out[0] = chebyshev[0];
    out[1] = chebyshev[1];
    for (int32 k = 2; k <= n; ++k) {
        // T(k) = 2x T(k-1) - T(k-2): the factor x raises every power by one, so the constant term
        // comes from T(k-2) alone.
        current[0] = -older[0];
        for (int32 j = 1; j <= k; ++j)
            current[j] = 2.0 * previous[j - 1] - older[j];
        for (int32 j = 0; j <= k; ++j)
            out[j] += chebyshev[k] * current[j];
        // After both swaps `older` is T(k-1), `previous` is T(k), and `current` is the spent
        // buffer, whose old entries the next round overwrites.
        std::swap(older, previous);
        std::swap(previous, current);
    }
    // Replacing x by scale * x multiplies coefficient j by scale^j. T2 alone with scale 2 turns
    // from -1 + 2x^2 into -1 + 8x^2.
    double power = 1.0;
    for (int32 j = 1; j <= n; ++j) {
        power *= scale;
        out[j] *= power;
    }
    return true;
}

int32 findNearestExtrema(int32 n, const double* coefficients, double& below, double& above)
{
    below = 0.0;
    above = 0.0;
    if (n < 1)
        return 0;
    // The derivative has n coefficients, so n = 1 leaves a constant without roots and the result
    // is 0. For -3x + x^3 it is -3 + 3x^2, giving -1 and 1.
    Polynomial derivative(n);
    polyDerivative(n, coefficients, derivative.data());
    Roots roots;
    polyRoots(derivative, roots);
    const double infinity = std::numeric_limits<double>::infinity();
    double lower = -infinity;
    double upper = infinity;
    for (const Complex& root : roots) {
        if (root.imag() != 0.0)
            continue;
        if (root.real() < 0.0 && root.real() > lower)
            lower = root.real();
        if (root.real() > 0.0 && root.real() < upper)
            upper = root.real();
    }
    if (lower == -infinity || upper == infinity)
        return 0;
    below = lower;
    above = upper;
    return 1;
}

double rationalRoots(const Polynomial& numerator, const Polynomial& denominator, Roots& zeros, Roots& poles)
{
    // Roots carry no scale, so the ratio of leading coefficients must travel along as a gain: (4 +
    // 2s) / (3 + s) gives zero -2, pole -3 and ratio 2.
    polyRoots(numerator, zeros);
    polyRoots(denominator, poles);
    return leadingCoefficient(numerator) / leadingCoefficient(denominator);
}

void pairRootsIntoSections(const Roots& zeros, const Roots& poles, std::vector<SectionRoots>& sections, int32 maxPasses)
{
    // Rounds up so that an odd root gets its own section: 2 zeros and 5 poles need (5 + 1) / 2 =
    // 3.
    const int32 count = static_cast<int32>((std::max(zeros.size(), poles.size()) + 1) / 2);
    // Expects an empty vector, because resize keeps existing entries and a member for which no
    // root is free would retain its old one.
    sections.resize(count);
    if (count == 0)
        return;

    double lo = std::numeric_limits<double>::infinity();
    double hi = -lo;
    for (const Roots* group : {&zeros, &poles}) {
        for (const Complex& root : *group) {
            lo = std::min(lo, root.real());
            hi = std::max(hi, root.real());
        }
    }
    // Starting places divide the occupied range evenly, leaving out its ends: roots from -9 to -1
    // and 3 sections give step 2 and keys -7, -5, -3.
    const double step = (hi - lo) / (count + 1);
    for (int32 k = 0; k < count; ++k)
        sections[k].key = lo + (k + 1) * step;

    // Each pass hands out all roots afresh around the current keys, then moves each key to the
    // mean of what its section received. Earlier sections choose first.
    for (int32 pass = 0; pass < maxPasses; ++pass) {
        std::vector<bool> zeroTaken(zeros.size(), false);
        std::vector<bool> poleTaken(poles.size(), false);
        for (SectionRoots& section : sections) {
            // Conjugates lie equally far from any key, so the upper and lower picks belong
            // together. The first member is filled before the second, which sortSections relies
            // on.
            takeNearest(zeros, zeroTaken, section.key, isAbove, section.zero1);
            takeNearest(zeros, zeroTaken, section.key, isBelow, section.zero2);
            takeNearest(poles, poleTaken, section.key, isAbove, section.pole1);
            takeNearest(poles, poleTaken, section.key, isBelow, section.pole2);
        }
        bool moved = false;
        for (SectionRoots& section : sections) {
            const double key = meanOfMembers(section);
            moved = moved || key != section.key;
            section.key = key;
        }
        // Unmoved keys would only reproduce the same assignment.
        if (!moved)
            return;
    }
}

bool sectionKeyLess(const SectionRoots& a, const SectionRoots& b)
{
    return a.key < b.key;
}

void sortSections(std::vector<SectionRoots>& sections)
{
    std::stable_sort(sections.begin(), sections.end(), sectionKeyLess);
    const auto single = std::find_if(sections.begin(), sections.end(), [](const SectionRoots& s) {
        return (isPresent(s.zero1) && !isPresent(s.zero2)) || (isPresent(s.pole1) && !isPresent(s.pole2));
    });
    // Rotating keeps the order of the rest: with B single, A B C D becomes A C D B.
    if (single != sections.end())
        std::rotate(single, single + 1, sections.end());
}

void sectionsToBiquads(std::vector<SectionRoots> sections, double* out, double sampleRate, double frequency,
                       double gain)
{
    const int32 count = static_cast<int32>(sections.size());
    if (count == 0)
        return;
    // The equal share is a root of the gain: 8 over 3 sections is 2 each. With several sections
    // the gain must not be negative, as pow then returns NaN.
    const double sectionGain = std::pow(gain, 1.0 / count);
    double normProduct = 1.0;
    for (int32 i = 0; i < count; ++i) {
        const SectionRoots& section = sections[i];
        double numerator[3];
        double denominator[3];
        sectionPolynomial(section.zero1, section.zero2, sectionGain, numerator);
        sectionPolynomial(section.pole1, section.pole2, 1.0, denominator);
        double* record = out + i * kBiquadCoefficientCount;
        bilinearTransform(record, sampleRate, frequency, numerator, denominator);
        // Normalise the numerator; the norms are given back equally to all sections below.
        const double norm = std::fabs(record[0]) + std::fabs(record[1]) + std::fabs(record[3]);
        record[0] /= norm;
        record[1] /= norm;
        record[3] /= norm;
        normProduct *= norm;
    }
    // The geometric mean keeps the product of the norms: norms 2 and 8 become 4 and 4, so the
    // cascade's overall gain is unchanged while the numerators end up equally large.
    const double spread = std::pow(normProduct, 1.0 / count);
    for (int32 i = 0; i < count; ++i) {
        double* record = out + i * kBiquadCoefficientCount;
        record[0] *= spread;
        record[1] *= spread;
        record[3] *= spread;
    }
}

void rootsToBiquads(double* out, double sampleRate, double frequency, Roots zeros, Roots poles, double gain)
{
    std::vector<SectionRoots> sections;
    pairRootsIntoSections(zeros, poles, sections, kPairingPasses);
    // Must follow the pairing, which sets the keys being sorted.
    sortSections(sections);
    sectionsToBiquads(std::move(sections), out, sampleRate, frequency, gain);
}

void analogToBiquads(double* out, const Polynomial& numerator, const Polynomial& denominator, double sampleRate,
                     double frequency, double gain)
{
    Roots zeros;
    Roots poles;
    const double leadingRatio = rationalRoots(numerator, denominator, zeros, poles);
    rootsToBiquads(out, sampleRate, frequency, std::move(zeros), std::move(poles), gain * leadingRatio);
}

} // namespace TarnLib

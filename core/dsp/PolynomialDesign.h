#pragma once

#include "pluginterfaces/base/ftypes.h"

#include <complex>
#include <limits>
#include <vector>

namespace TarnLib {

// Ascending coefficients a0 + a1 x + ... + an x^n.
using Polynomial = std::vector<double>;
using Roots = std::vector<std::complex<double>>;

// A root member that no root was assigned to.
constexpr std::complex<double> kAbsentRoot(std::numeric_limits<double>::quiet_NaN(), 0.0);

// The roots of one second-order section and its place on the real axis.
struct SectionRoots
{
    std::complex<double> pole1 = kAbsentRoot;
    std::complex<double> pole2 = kAbsentRoot;
    std::complex<double> zero1 = kAbsentRoot;
    std::complex<double> zero2 = kAbsentRoot;
    double key = std::numeric_limits<double>::quiet_NaN();
};

// Whether a root member holds a root.
bool isPresent(const std::complex<double>& root);

// derivative[i] = (i + 1) * coefficients[i + 1] for i < n; nothing when n < 1.
void polyDerivative(Steinberg::int32 n, const double* coefficients, double* derivative);
// The eigenvalues of the companion matrix, in the solver's order; returns 1 / an. A polynomial of
// degree 0 has no roots; an empty one has none either and returns 0.
double polyRoots(const Polynomial& polynomial, Roots& roots);
// Power coefficients of sum ck Tk(scale x) for k <= n; false when n < 1.
bool chebyshevToPolynomial(Steinberg::int32 n, double* out, const double* chebyshev, double scale);
// The real extrema nearest to 0 on either side (a root of the derivative at exactly 0 counts for
// neither). Returns 1 and writes them when both exist; else returns 0 and writes 0 to both.
Steinberg::int32 findNearestExtrema(Steinberg::int32 n, const double* coefficients, double& below, double& above);
// Roots of both polynomials; returns the ratio of their leading coefficients.
double rationalRoots(const Polynomial& numerator, const Polynomial& denominator, Roots& zeros, Roots& poles);

// Groups zeros and poles into (max(zeros, poles) + 1) / 2 sections by nearness on the real axis,
// refining the sections' places at most `maxPasses` times.
void pairRootsIntoSections(const Roots& zeros, const Roots& poles, std::vector<SectionRoots>& sections,
                           Steinberg::int32 maxPasses);
bool sectionKeyLess(const SectionRoots& a, const SectionRoots& b);
// Orders the sections along the real axis and moves the first one with a single zero or a single
// pole to the end.
void sortSections(std::vector<SectionRoots>& sections);
// One coefficient record per section in `out`, each digitised with prewarping at `frequency`; the
// overall gain is spread equally over the sections.
void sectionsToBiquads(std::vector<SectionRoots> sections, double* out, double sampleRate, double frequency,
                       double gain);
void rootsToBiquads(double* out, double sampleRate, double frequency, Roots zeros, Roots poles, double gain);
// Cascade of digital sections for the analogue function numerator(s) / denominator(s).
void analogToBiquads(double* out, const Polynomial& numerator, const Polynomial& denominator, double sampleRate,
                     double frequency, double gain);

} // namespace TarnLib

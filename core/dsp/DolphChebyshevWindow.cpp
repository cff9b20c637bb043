/*
 * Builds the window from samples of its Chebyshev spectrum: the constructor stores one value per
 * positive bin, and at() sums their cosines around the centre, so positions need not be whole.
 */
#include "core/dsp/DolphChebyshevWindow.h"

#include "core/dsp/DspMath.h"

#include <cmath>

namespace TarnLib {

using Steinberg::int32;

namespace {

// The Chebyshev polynomial of degree `degree` at t, valid inside and outside -1..1.
double chebyshevPolynomial(double degree, double t)
{
    if (std::fabs(t) > 1.0)
        return std::cosh(degree * std::acosh(t));
    return std::cos(degree * std::acos(t));
}

} // namespace

DolphChebyshevWindow::DolphChebyshevWindow(int32 length, double sidelobeRatio)
: length(length), sidelobeRatio(sidelobeRatio)
{
    const double degree = length - 1;
    const double half = degree / 2.0;
    // Chosen so that the polynomial at x0 is 1 / sidelobeRatio. Scaled by sidelobeRatio, bin 0 is
    // therefore the constant 1.0 in both sums.
    const double x0 = std::cosh(std::acosh(1.0 / sidelobeRatio) / degree);
    double sum = 0.0;
    // Length 5 gives bins 1 and 2; the factor 2 in the sums covers their negative twins.
    for (int32 k = 1; k <= half; ++k) {
        values.push_back(chebyshevPolynomial(degree, x0 * std::cos(kPi * k / length)));
        sum += values.back();
    }
    normalisation = 1.0 + 2.0 * sidelobeRatio * sum;
}

double DolphChebyshevWindow::at(double n) const
{
    if (n < 0.0 || n > length - 1)
        return 0.0;
    const double half = (length - 1) / 2.0;
    double weightedSum = 0.0;
    for (int32 k = 1; k <= static_cast<int32>(values.size()); ++k)
        weightedSum += values[k - 1] * std::cos(kTwoPi * k * (n - half) / length);
    return (1.0 + 2.0 * sidelobeRatio * weightedSum) / normalisation;
}

} // namespace TarnLib

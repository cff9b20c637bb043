#pragma once

namespace TarnLib {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;
// The double epsilon, the threshold below which sinc(x) is taken as 1.
constexpr double kDoubleEpsilon = 2.220446049250313e-16;

// sin(x)/x, and 1 for |x| at or below the double epsilon.
double sinc(double x);

} // namespace TarnLib

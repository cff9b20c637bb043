/*
 * Evaluates sin(x)/x for x in radians, avoiding 0/0 at zero.
 */
#include "core/dsp/DspMath.h"

#include <cmath>

namespace TarnLib {

double sinc(double x)
{
    if (std::fabs(x) <= kDoubleEpsilon)
        return 1.0;
    return std::sin(x) / x;
}

} // namespace TarnLib

/*
 * Derives the per-sample smoothing step for a time constant of 50 ms, 1/20 s.
 */
#include "core/dsp/Smoothing.h"

#include <cmath>

namespace TarnLib {

double smoothingCoefficient(double sampleRate)
{
    return 1.0 - std::exp(-20.0 / sampleRate);
}

} // namespace TarnLib

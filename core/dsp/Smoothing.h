#pragma once

#include "pluginterfaces/base/ftypes.h"

namespace TarnLib {

// Per-sample smoothing coefficient at `sampleRate`: 1 - exp(-20 / sampleRate).
double smoothingCoefficient(double sampleRate);

// Moves every current value one step towards its target: current += (target - current) * coefficient.
inline void smoothTowards(double* current, const double* target, Steinberg::int32 count, double coefficient)
{
    for (Steinberg::int32 i = 0; i < count; ++i)
        current[i] = current[i] + (target[i] - current[i]) * coefficient;
}

} // namespace TarnLib

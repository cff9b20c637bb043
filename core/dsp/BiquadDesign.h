#pragma once

#include "pluginterfaces/base/ftypes.h"

namespace TarnLib {

// Number of doubles in a coefficient record: b0, b1, a1, b2, a2, already divided by a0, for
// H(z) = (b0 + b1 z^-1 + b2 z^-2) / (1 + a1 z^-1 + a2 z^-2). First-order designs have b2 = a2 = 0.
constexpr Steinberg::int32 kBiquadCoefficientCount = 5;

// Filter types of designBiquad. 0 to 4 are first-order sections, 5 to 12 the second-order
// audio-EQ-cookbook sections; any other value designs a pure gain.
enum BiquadType : Steinberg::int32
{
    LowPass1 = 0,
    HighPass1,
    LowShelf1,
    HighShelf1,
    AllPass1,
    LowPass,
    HighPass,
    BandPass,
    Notch,
    AllPass,
    LowShelf,
    HighShelf,
    Peak
};

// Designs one section into `coefficients` (five doubles). `gain` is linear; it acts as an output
// level for the pass, all-pass, band-pass and notch types and shapes the shelves and the peak.
// `q2` is the numerator Q of the second-order shelves (-1 when there is none). Frequencies at
// or above 0.4975 * sampleRate are designed at that frequency.
void designBiquad(double* coefficients, Steinberg::int32 type, double sampleRate, double frequency, double q,
                  double gain, double q2);

// Digitises H(s) = (N0 + N1 s + N2 s^2) / (D0 + D1 s + D2 s^2), s in radians per second, by the
// bilinear transform prewarped to agree with the analogue response at `frequency`.
void bilinearTransform(double* coefficients, double sampleRate, double frequency, const double* numerator,
                       const double* denominator);

} // namespace TarnLib

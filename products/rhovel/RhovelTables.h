#pragma once

#include "pluginterfaces/base/ftypes.h"

namespace TarnLib {

// Points of the two cut-frequency tapers, at equal steps of the normalised value. Both start at
// the filter's most open setting.
constexpr Steinberg::int32 kCutFreqStepCount = 11;
extern const double kLowCutFreqSteps[kCutFreqStepCount];  // Hz, rising
extern const double kHighCutFreqSteps[kCutFreqStepCount]; // kHz, falling

// One section of the tape equaliser: a designBiquad type with its frequency, Q and gain.
struct TapeEqSection
{
    Steinberg::int32 type;
    double frequency; // Hz
    double q;
    double gainDb;
};

constexpr Steinberg::int32 kTapeEqSectionCount = 6;
// The equaliser of each tape speed: row 0 "Slow", row 1 "Fast".
extern const TapeEqSection kTapeEqTable[2][kTapeEqSectionCount];

} // namespace TarnLib

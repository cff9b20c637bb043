#pragma once

#include "core/dsp/CurveLookup.h"

namespace TarnLib {

// Transfer curve of the A half of the push-pull valve stage (input scale 1/120: x from -60 to 60).
extern const CurveTable kValveTableA;
// Transfer curve of the B half.
extern const CurveTable kValveTableB;
// The output stage's transfer against the difference of the halves (x from -240 to 240).
extern const CurveTable kOutputTable;

} // namespace TarnLib

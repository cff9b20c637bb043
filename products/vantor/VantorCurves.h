#pragma once

#include "core/dsp/CurveLookup.h"

namespace TarnLib {

// Transfer curve of the side-chain amplifier that feeds the level detector (x from -4 to 4).
extern const CurveTable kSidechainCurve;
// Plate value of the valve stage over its grid-to-cathode drive (x from about -3.5 to 3.5); its
// flat top is the supply value 270.
extern const CurveTable kPlateCurve;

} // namespace TarnLib

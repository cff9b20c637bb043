#include "core/dsp/CurveParabolas.h"

namespace TarnLib {

// At the ends the entry stands in for its missing neighbour, as in curveLookup.
CurveParabolas::CurveParabolas(const CurveTable& curve)
{
    for (Steinberg::int32 i = 0; i < kCurveLength; ++i) {
        const double y0 = curve.values[i > 0 ? i - 1 : 0];
        const double y2 = curve.values[i < kCurveLength - 1 ? i + 1 : kCurveLength - 1];
        rows[i] = Row {0.5 * (y2 + y0), 0.5 * (y2 - y0), curve.values[i]};
    }
}

} // namespace TarnLib

#pragma once

#include "pluginterfaces/base/ftypes.h"

namespace TarnLib {

constexpr Steinberg::int32 kCurveLength = 2048;

// A constant transfer curve: entry i belongs to the lookup position t = i / 2047. Callers turn a
// signal x into t = x * inputScale + 0.5.
struct CurveTable
{
    double inputScale;
    double values[kCurveLength];
};

// Reads the curve at t (clamped to 0..1) through the parabola of the entry at trunc(2047 t) and
// its two neighbours; at the ends the repeated index makes the parabola pass through two equal
// points. Never reads outside the table.
inline double curveLookup(const CurveTable& curve, double t)
{
    t = t > 0.0 ? t : 0.0; // also takes a NaN position to the first entry
    t = t < 1.0 ? t : 1.0;
    const double x = t * (kCurveLength - 1);
    const Steinberg::int32 i = static_cast<Steinberg::int32>(x);
    const double f = x - i;
    const double y0 = curve.values[i > 0 ? i - 1 : 0];
    const double y1 = curve.values[i];
    const double y2 = curve.values[i < kCurveLength - 1 ? i + 1 : kCurveLength - 1];
    return y1 + f * (0.5 * ((y2 + y0) * f + (y2 - y0)) - y1 * f);
}

} // namespace TarnLib

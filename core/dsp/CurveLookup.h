#pragma once

#include "core/dsp/VectorMath.h"

#include "pluginterfaces/base/ftypes.h"

#include <emmintrin.h>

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

// The same reading of two positions side by side, each lane exactly as above.
inline DoublePair curveLookup(const CurveTable& curve, DoublePair t)
{
    t = DoublePair(_mm_max_pd(t, DoublePair {}));                         // t > 0 ? t : 0
    t = DoublePair(_mm_min_pd(t, VectorMath::splat<DoublePair>(1.0))); // t < 1 ? t : 1
    const DoublePair x = t * (kCurveLength - 1);
    const __m128i i = _mm_cvttpd_epi32(x);
    const DoublePair f = x - DoublePair(_mm_cvtepi32_pd(i));
    const Steinberg::int32 i0 = _mm_cvtsi128_si32(i);
    const Steinberg::int32 i1 = _mm_cvtsi128_si32(_mm_shuffle_epi32(i, 1));
    // The neighbours' indices without branches, which a signal at the ends of the curve would
    // mispredict: one less above 0, one more below the last entry.
    const double* v = curve.values;
    const DoublePair y0 = {v[i0 - (i0 > 0)], v[i1 - (i1 > 0)]};
    const DoublePair y1 = {v[i0], v[i1]};
    const DoublePair y2 = {v[i0 + (i0 < kCurveLength - 1)], v[i1 + (i1 < kCurveLength - 1)]};
    return y1 + f * (0.5 * ((y2 + y0) * f + (y2 - y0)) - y1 * f);
}

} // namespace TarnLib

#pragma once

#include "core/dsp/CurveLookup.h"

#include "pluginterfaces/base/ftypes.h"

#include <emmintrin.h>

namespace TarnLib {

// Two doubles side by side in one SSE2 register, which every x86-64 processor has. Each lane is
// rounded exactly as the same operation on one double.
typedef double DoublePair __attribute__((vector_size(16)));

// The values of a block's C channels side by side: a stereo block's two channels in the lanes of
// a DoublePair, a mono block's channel in a double (and a block without channels, whose lanes are
// never read or written, in a double as well).
template <Steinberg::int32 C>
struct ChannelLanesOf
{
    using Type = double;
};
template <>
struct ChannelLanesOf<2>
{
    using Type = DoublePair;
};
template <Steinberg::int32 C>
using ChannelLanes = typename ChannelLanesOf<C>::Type;

// Lane i of x, read and written.
inline double lane(double x, Steinberg::int32)
{
    return x;
}
inline double lane(DoublePair x, Steinberg::int32 i)
{
    return x[i];
}
inline void setLane(double& x, Steinberg::int32, double value)
{
    x = value;
}
inline void setLane(DoublePair& x, Steinberg::int32 i, double value)
{
    x[i] = value;
}

// x in every lane.
template <typename Lanes>
Lanes inEveryLane(double x);
template <>
inline double inEveryLane<double>(double x)
{
    return x;
}
template <>
inline DoublePair inEveryLane<DoublePair>(double x)
{
    return DoublePair {x, x};
}

// std::max(x, floor) in every lane: x unless x < floor.
inline DoublePair atLeast(DoublePair x, double floor)
{
    return _mm_max_pd(_mm_set1_pd(floor), x);
}

// Whether every lane of x equals `value`.
inline bool everyLaneEquals(DoublePair x, double value)
{
    return _mm_movemask_pd(_mm_cmpeq_pd(x, _mm_set1_pd(value))) == 3;
}

// The curve read at each lane's position, each lane as curveLookup reads one position.
inline DoublePair curveLookup(const CurveTable& curve, DoublePair t)
{
    const __m128d x =
        _mm_mul_pd(_mm_min_pd(_mm_max_pd(t, _mm_setzero_pd()), _mm_set1_pd(1.0)), _mm_set1_pd(kCurveLength - 1));
    const __m128i i = _mm_cvttpd_epi32(x);
    const DoublePair f = x - _mm_cvtepi32_pd(i);
    // The neighbours' indices, kept inside the table; every index fits in the low 16-bit word of
    // its 32-bit lane, whose high word is 0 (or both words are -1 below the first entry).
    const __m128i below = _mm_max_epi16(_mm_sub_epi32(i, _mm_set1_epi32(1)), _mm_setzero_si128());
    const __m128i above = _mm_min_epi16(_mm_add_epi32(i, _mm_set1_epi32(1)), _mm_set1_epi32(kCurveLength - 1));
    const double* v = curve.values;
    const DoublePair y0 = {v[_mm_extract_epi16(below, 0)], v[_mm_extract_epi16(below, 2)]};
    const DoublePair y1 = {v[_mm_extract_epi16(i, 0)], v[_mm_extract_epi16(i, 2)]};
    const DoublePair y2 = {v[_mm_extract_epi16(above, 0)], v[_mm_extract_epi16(above, 2)]};
    return y1 + f * (0.5 * ((y2 + y0) * f + (y2 - y0)) - y1 * f);
}

// A second-order section in transposed direct form II (a record of designBiquad: b0, b1, a1, b2,
// a2) and a first-order section (b0, b1, a1) over every lane, each lane with its own states; the
// coefficients are doubles or already in every lane.
template <typename Coefficient, typename Lanes>
Lanes processBiquad(const Coefficient* coefficients, Lanes x, Lanes* state)
{
    const Lanes y = coefficients[0] * x + state[0];
    state[0] = coefficients[1] * x - coefficients[2] * y + state[1];
    state[1] = coefficients[3] * x - coefficients[4] * y;
    return y;
}
template <typename Lanes>
Lanes processFirstOrder(const double* coefficients, Lanes x, Lanes& state)
{
    const Lanes y = coefficients[0] * x + state;
    state = coefficients[1] * x - coefficients[2] * y;
    return y;
}

} // namespace TarnLib

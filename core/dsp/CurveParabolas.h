#pragma once

#include "core/dsp/ChannelLanes.h"
#include "core/dsp/CurveLookup.h"

namespace TarnLib {

// A curve's reading prepared entry by entry, for stages that read two positions side by side in
// their per-sample recursion: each entry keeps half the sum and half the difference of its two
// neighbours beside its own value, so that a lane's reading takes one row and no neighbour
// search. Every lane gives exactly what curveLookup gives, as halving is exact for entries whose
// neighbours' sums and differences are zero or far above the smallest normal double (the
// products' curves, whose entries are ordinary numbers).
class CurveParabolas
{
public:
    explicit CurveParabolas(const CurveTable& curve);

    // The curve at t (each lane clamped to 0..1), as curveLookup reads it.
    DoublePair read(DoublePair t) const;

private:
    struct Row
    {
        double halfSum;        // (y2 + y0) / 2
        double halfDifference; // (y2 - y0) / 2
        double value;          // y1
    };
    Row rows[kCurveLength];
};

inline DoublePair CurveParabolas::read(DoublePair t) const
{
    t = DoublePair(_mm_max_pd(t, DoublePair {}));                      // t > 0 ? t : 0
    t = DoublePair(_mm_min_pd(t, VectorMath::splat<DoublePair>(1.0))); // t < 1 ? t : 1
    const DoublePair x = t * (kCurveLength - 1);
    const __m128i i = _mm_cvttpd_epi32(x);
    const DoublePair f = x - DoublePair(_mm_cvtepi32_pd(i));
    const Row& r0 = rows[_mm_cvtsi128_si32(i)];
    const Row& r1 = rows[_mm_cvtsi128_si32(_mm_shuffle_epi32(i, 1))];
    const DoublePair halfSum = {r0.halfSum, r1.halfSum};
    const DoublePair halfDifference = {r0.halfDifference, r1.halfDifference};
    const DoublePair y1 = {r0.value, r1.value};
    return y1 + f * ((halfSum * f + halfDifference) - y1 * f);
}

} // namespace TarnLib

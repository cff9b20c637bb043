#pragma once

// exp and log of every lane of a vector of doubles, for the per-sample stages that run several
// channels or phases side by side. `Lanes` is a GCC vector of doubles (DoublePair, or a wider
// one in a source compiled for a wider instruction set); every lane is computed with the same
// operations in the same order, so that any lane width gives identical results. Both stay within
// two units in the last place of the exact value over the whole double range, subnormal results
// and inputs included, and treat zeros, infinities and NaN as std::exp and std::log do.

#include "core/dsp/ChannelLanes.h"

namespace TarnLib {

namespace VectorMath {

// What comparisons of a lane type give: all bits of a lane set where it holds.
template <typename Lanes>
using LaneMask = decltype(Lanes {} < Lanes {});

// The bit patterns of a lane type's lanes.
template <typename Lanes>
struct LaneBitsOf
{
    typedef unsigned long long type __attribute__((vector_size(sizeof(Lanes))));
};
template <typename Lanes>
using LaneBits = typename LaneBitsOf<Lanes>::type;

// Every lane set to `value` (a negative zero included).
template <typename Lanes>
inline Lanes splat(double value)
{
    return value - Lanes {};
}

template <typename Lanes>
inline LaneBits<Lanes> bitsOf(Lanes x)
{
    return (LaneBits<Lanes>)x;
}

template <typename Lanes>
inline Lanes fromBits(LaneBits<Lanes> bits)
{
    return (Lanes)bits;
}

// Adding and removing 1.5 * 2^52 rounds a value below 2^51 in magnitude to the nearest integer;
// the low bits of the sum then hold that integer.
constexpr double kRoundingShift = 6755399441055744.0;
constexpr double kLn2High = 6.93147180369123816490e-01; // ln 2 to 32 bits: k * kLn2High is exact
constexpr double kLn2Low = 1.90821492927058770002e-10;  // the rest of ln 2
constexpr unsigned long long kExponentOne = 0x3FF0000000000000ULL;

// |x| of every lane.
template <typename Lanes>
inline Lanes abs(Lanes x)
{
    return fromBits<Lanes>(bitsOf(x) & 0x7FFFFFFFFFFFFFFFULL);
}

// 2^k for integer-valued lanes -1022 <= k <= 1023.
template <typename Lanes>
inline Lanes powerOfTwo(Lanes k)
{
    return fromBits<Lanes>((bitsOf<Lanes>(k + kRoundingShift) << 52) + kExponentOne);
}

// e^x: x = k ln 2 + r with |r| <= ln 2 / 2, e^r by its Taylor series to r^13, and 2^k applied in
// two halves so that results near overflow and in the subnormal range stay exact powers.
template <typename Lanes>
inline Lanes exp(Lanes x)
{
    x = x < -746.0 ? splat<Lanes>(-746.0) : x; // below, e^x rounds to 0; NaN passes both
    x = x > 710.0 ? splat<Lanes>(710.0) : x;   // above, e^x overflows
    const Lanes k = (x * 1.4426950408889634 + kRoundingShift) - kRoundingShift;
    const Lanes r = (x - k * kLn2High) - k * kLn2Low;
    Lanes q = splat<Lanes>(1.0 / 6227020800.0);
    const double inverseFactorials[] = {
        1.0 / 479001600.0, 1.0 / 39916800.0, 1.0 / 3628800.0, 1.0 / 362880.0, 1.0 / 40320.0, 1.0 / 5040.0,
        1.0 / 720.0,       1.0 / 120.0,      1.0 / 24.0,      1.0 / 6.0,      0.5,           1.0};
    for (double c : inverseFactorials)
        q = q * r + c;
    const Lanes er = q * r + 1.0;
    const Lanes half = (k * 0.5 + kRoundingShift) - kRoundingShift;
    return (er * powerOfTwo(half)) * powerOfTwo(k - half);
}

// The series of 2 atanh(s) / s - 2 in z = s^2 for |s| <= 0.1716, fitted to the interval: the
// terms of odd and of even powers of z, each in w = z^2.
constexpr double kLogOdd[4] = {6.666666666666735130e-01, 2.857142874366239149e-01, 1.818357216161805012e-01,
                               1.479819860511658591e-01};
constexpr double kLogEven[3] = {3.999999999940941908e-01, 2.222219843214978396e-01, 1.531383769920937332e-01};

// ln x: x = 2^e m with sqrt(1/2) <= m < sqrt(2), and ln m = 2 atanh(s), s = (m - 1) / (m + 1),
// by a polynomial in s^2, arranged so that the small terms are added last.
template <typename Lanes>
inline Lanes log(Lanes x)
{
    using Bits = LaneBits<Lanes>;
    const LaneMask<Lanes> subnormal = x < 2.2250738585072014e-308;
    const Lanes scaled = subnormal ? x * 18014398509481984.0 : x; // 2^54
    const Lanes shift = subnormal ? splat<Lanes>(54.0) : Lanes {};
    const Bits bits = bitsOf(scaled);
    const Lanes biased =
        fromBits<Lanes>(((bits >> 52) & 0x7FF) | 0x4330000000000000ULL) - 4503599627371519.0; // 2^52 + 1023
    Lanes m = fromBits<Lanes>((bits & 0x000FFFFFFFFFFFFFULL) | kExponentOne);
    const LaneMask<Lanes> upper = m > 1.4142135623730951;
    m = upper ? m * 0.5 : m;
    const Lanes e = (biased - shift) + (upper ? splat<Lanes>(1.0) : Lanes {});
    const Lanes f = m - 1.0;
    const Lanes s = f / (f + 2.0);
    const Lanes z = s * s;
    const Lanes w = z * z;
    const Lanes odd = z * (kLogOdd[0] + w * (kLogOdd[1] + w * (kLogOdd[2] + w * kLogOdd[3])));
    const Lanes even = w * (kLogEven[0] + w * (kLogEven[1] + w * kLogEven[2]));
    const Lanes R = odd + even;
    const Lanes hfsq = f * f * 0.5;
    const Lanes result = e * kLn2High - ((hfsq - (s * (hfsq + R) + e * kLn2Low)) - f);
    // Zero gives -infinity, negative values NaN, infinity and NaN themselves.
    const Lanes special = x == 0.0 ? splat<Lanes>(-__builtin_inf()) : x < 0.0 ? splat<Lanes>(__builtin_nan("")) : x;
    return ((x > 0.0) & (x < __builtin_inf())) ? result : special;
}

} // namespace VectorMath
} // namespace TarnLib

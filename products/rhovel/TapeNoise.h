#pragma once

#include "pluginterfaces/base/ftypes.h"

#include <atomic>

namespace TarnLib {

// The process-wide white-noise generator of the tape model: a 32-bit xorshift word seeded from
// the tick count when the library loads and advanced by every instance's processing. Instances
// on different audio threads update it with relaxed atomic loads and stores: an update may be
// lost or repeated, which only changes which noise is heard, never the behaviour.
class TapeNoise
{
public:
    // One draw in [-1, 1).
    static inline double next();

    // The current word, and a new one (0 stays 0, so callers pass an odd seed).
    static Steinberg::int32 getState() { return state.load(std::memory_order_relaxed); }
    static void setState(Steinberg::int32 word) { state.store(word, std::memory_order_relaxed); }

    // The tick count with the lowest bit set, so the generator never starts at 0.
    static Steinberg::int32 initNoiseSeed();

private:
    static std::atomic<Steinberg::int32> state;
};

inline double TapeNoise::next()
{
    Steinberg::uint32 x = static_cast<Steinberg::uint32>(state.load(std::memory_order_relaxed));
    x ^= x << 13;
    x ^= static_cast<Steinberg::uint32>(static_cast<Steinberg::int32>(x) >> 7); // arithmetic shift
    x ^= x << 17;
    const Steinberg::int32 word = static_cast<Steinberg::int32>(x);
    state.store(word, std::memory_order_relaxed);
    return word * 4.656612873077393e-10; // 2^-31
}

} // namespace TarnLib

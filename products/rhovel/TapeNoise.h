#pragma once

#include "pluginterfaces/base/ftypes.h"

#include <atomic>

namespace TarnLib {

// The process-wide white-noise generator of the tape model: one 32-bit xorshift word, seeded
// from the tick count when the library loads and advanced by every instance's processing. A
// block takes the shared word into a local generator (resume), draws from it and hands the word
// back (suspend), so the per-sample draws stay in a register. Instances on different audio
// threads exchange the word with relaxed atomic loads and stores: an update may be lost or a
// stretch of the sequence repeated, which only changes which noise is heard.
class TapeNoise
{
public:
    // A generator that continues the process-wide sequence.
    static TapeNoise resume() { return TapeNoise(state.load(std::memory_order_relaxed)); }
    // Hands this generator's word back to the process-wide sequence.
    void suspend() const { state.store(static_cast<Steinberg::int32>(word), std::memory_order_relaxed); }
    // One draw in [-1, 1).
    double next() { return nextStep() * kStepSize; }
    // One draw as a whole number of steps of kStepSize, in [-2^31, 2^31).
    inline Steinberg::int32 nextStep();
    static constexpr double kStepSize = 4.656612873077393e-10; // 2^-31

    // The process-wide word, and a new one (0 stays 0, so callers pass an odd seed).
    static Steinberg::int32 getState() { return state.load(std::memory_order_relaxed); }
    static void setState(Steinberg::int32 newState) { state.store(newState, std::memory_order_relaxed); }

    // The tick count with the lowest bit set, so the generator never starts at 0.
    static Steinberg::int32 initNoiseSeed();

private:
    explicit TapeNoise(Steinberg::int32 start) : word(static_cast<Steinberg::uint32>(start)) {}

    Steinberg::uint32 word;
    static std::atomic<Steinberg::int32> state;
};

inline Steinberg::int32 TapeNoise::nextStep()
{
    word ^= word << 13;
    word ^= static_cast<Steinberg::uint32>(static_cast<Steinberg::int32>(word) >> 7); // arithmetic shift
    word ^= word << 17;
    return static_cast<Steinberg::int32>(word);
}

} // namespace TarnLib

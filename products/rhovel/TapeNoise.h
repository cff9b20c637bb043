#pragma once

#include "core/dsp/ChannelLanes.h"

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

    // The tape's noise sums stretches of ten draws.
    static constexpr int kSummedDraws = 10;
    // The sums, in steps, of the next eight stretches of ten draws, formed side by side: stretch k
    // in lane k % 2 of sums[k / 2] (exact: every partial sum is a whole double). The generator
    // does not move; skipStretches(k) then moves it past the first k (1 to 8). The words after
    // each stretch come from the tables, so the next eight stretches can start before these sums
    // are formed. The words run as two sets of four lanes, and the sums of each set in four lanes
    // of doubles (one AVX register, or two SSE2 registers).
    static constexpr int kSummedStretches = 8;
    __attribute__((always_inline)) inline void sumStretches(DoublePair sums[kSummedStretches / 2]);
    void skipStretches(int k) { word = afterStretch[k - 1]; }

    // The process-wide word, and a new one (0 stays 0, so callers pass an odd seed).
    static Steinberg::int32 getState() { return state.load(std::memory_order_relaxed); }
    static void setState(Steinberg::int32 newState) { state.store(newState, std::memory_order_relaxed); }

    // The tick count with the lowest bit set, so the generator never starts at 0.
    static Steinberg::int32 initNoiseSeed();

    // The word after one draw from `w`.
    static constexpr Steinberg::uint32 advanced(Steinberg::uint32 w)
    {
        w ^= w << 13;
        w ^= static_cast<Steinberg::uint32>(static_cast<Steinberg::int32>(w) >> 7); // arithmetic shift
        w ^= w << 17;
        return w;
    }

private:
    explicit TapeNoise(Steinberg::int32 start) : word(static_cast<Steinberg::uint32>(start)) {}

    // The word 10 k draws after `w`, 1 <= k <= 4. A draw is linear in the bits of the word, so
    // ten of them are the exclusive or of what they make of each of the word's four bytes alone.
    static inline Steinberg::uint32 stretchesOn(int k, Steinberg::uint32 w);
    struct StretchTable
    {
        Steinberg::uint32 ofByte[4][4][256];
    };
    static constexpr StretchTable stretchTable()
    {
        StretchTable table {};
        for (int k = 0; k < 4; ++k) {
            for (int b = 0; b < 4; ++b) {
                for (Steinberg::uint32 v = 0; v < 256; ++v) {
                    Steinberg::uint32 w = v << (8 * b);
                    for (int d = 0; d < kSummedDraws * (k + 1); ++d)
                        w = advanced(w);
                    table.ofByte[k][b][v] = w;
                }
            }
        }
        return table;
    }
    static const StretchTable kStretches;

    Steinberg::uint32 word;
    Steinberg::uint32 afterStretch[kSummedStretches] {};
    static std::atomic<Steinberg::int32> state;
};

inline Steinberg::int32 TapeNoise::nextStep()
{
    word = advanced(word);
    return static_cast<Steinberg::int32>(word);
}

inline Steinberg::uint32 TapeNoise::stretchesOn(int k, Steinberg::uint32 w)
{
    const auto& ofByte = kStretches.ofByte[k - 1];
    return ofByte[0][w & 255] ^ ofByte[1][(w >> 8) & 255] ^ ofByte[2][(w >> 16) & 255] ^ ofByte[3][w >> 24];
}

inline void TapeNoise::sumStretches(DoublePair sums[kSummedStretches / 2])
{
    typedef Steinberg::uint32 Words __attribute__((vector_size(16)));
    typedef Steinberg::int32 SignedWords __attribute__((vector_size(16)));
    typedef double Sums __attribute__((vector_size(32)));
    for (int k = 0; k < 4; ++k)
        afterStretch[k] = stretchesOn(k + 1, word);
    for (int k = 4; k < kSummedStretches; ++k)
        afterStretch[k] = stretchesOn(k - 3, afterStretch[3]);
    Words words[2] = {{word, afterStretch[0], afterStretch[1], afterStretch[2]},
                      {afterStretch[3], afterStretch[4], afterStretch[5], afterStretch[6]}};
    Sums low {};
    Sums high {};
    for (int k = 0; k < kSummedDraws; ++k) {
        // One draw in each lane, as advanced() does.
        for (Words& w : words) {
            w ^= w << 13;
            w ^= reinterpret_cast<Words>(reinterpret_cast<SignedWords>(w) >> 7);
            w ^= w << 17;
        }
        low += __builtin_convertvector(reinterpret_cast<SignedWords>(words[0]), Sums);
        high += __builtin_convertvector(reinterpret_cast<SignedWords>(words[1]), Sums);
    }
    sums[0] = __builtin_shufflevector(low, low, 0, 1);
    sums[1] = __builtin_shufflevector(low, low, 2, 3);
    sums[2] = __builtin_shufflevector(high, high, 0, 1);
    sums[3] = __builtin_shufflevector(high, high, 2, 3);
}

} // namespace TarnLib

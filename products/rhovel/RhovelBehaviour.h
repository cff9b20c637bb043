#pragma once

#include "products/rhovel/RhovelEffect.h"
#include "products/rhovel/TapeNoise.h"

#include <utility>

namespace TarnLib {

// What the family's shared behaviour tests take from OSKEL RHOVEL besides its contract.
struct RhovelBehaviour
{
    using Effect = RhovelEffect;

    // Audible tape noise, drive, age, modulation and both cuts.
    static constexpr std::pair<Steinberg::Vst::ParamID, double> kColour[] = {
        {'WowP', 0.6}, {'Fltt', 0.5}, {'Dirt', 0.7}, {'AgeP', 0.6},
        {'Nois', 0.8}, {'LoCt', 0.3}, {'HiCt', 0.4}, {'Levl', 0.6}};

    // The tape noise is one process-wide sequence: every block starts it from the same word.
    static void prepare() { TapeNoise::setState(0x2468ACE1); }
    static Steinberg::int32 oversampling(const Effect* effect) { return effect->getOversamplingFactor(); }
};

} // namespace TarnLib

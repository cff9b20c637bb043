/*
 * Defines the noise word shared by all instances, seeded at load time, and the table behind
 * sumStretches' jumps.
 */
#include "products/rhovel/TapeNoise.h"

#include "core/platform/IUtils.h"

namespace TarnLib {

std::atomic<Steinberg::int32> TapeNoise::state {TapeNoise::initNoiseSeed()};

const TapeNoise::StretchTable TapeNoise::kStretches = TapeNoise::stretchTable();

Steinberg::int32 TapeNoise::initNoiseSeed()
{
    return static_cast<Steinberg::int32>(getUtils()->getTickCount() | 1u);
}

} // namespace TarnLib

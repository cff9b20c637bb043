#pragma once

#include "products/halvorsk/HalvorskEffect.h"

#include <utility>

namespace TarnLib {

// What the family's shared behaviour tests take from OSKEL HALVORSK besides its contract.
struct HalvorskBehaviour
{
    using Effect = HalvorskEffect;

    // Drive into the valve stage and a raised high shelf.
    static constexpr std::pair<Steinberg::Vst::ParamID, double> kColour[] = {{kDriveId, 0.6}, {kHighShelfId, 0.7}};

    // The effect keeps no process-wide state.
    static void prepare() {}
    static Steinberg::int32 oversampling(const Effect* effect) { return effect->getOversamplingFactor(); }
};

} // namespace TarnLib

#pragma once

#include "products/vantor/VantorEffect.h"

#include <utility>

namespace TarnLib {

// What the family's shared behaviour tests take from OSKEL VANTOR besides its contract.
struct VantorBehaviour
{
    using Effect = VantorEffect;

    // Drive into the side chain and the valve stage, a tilted emphasis.
    static constexpr std::pair<Steinberg::Vst::ParamID, double> kColour[] = {
        {'Inpt', 0.7}, {'Dens', 0.8}, {'Emph', 0.3}};

    // The effect keeps no process-wide state.
    static void prepare() {}
    static Steinberg::int32 oversampling(const Effect* effect) { return effect->getOversampling(); }
};

} // namespace TarnLib

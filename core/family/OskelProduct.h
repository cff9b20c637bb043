#pragma once

#include "core/family/OskelEffect.h"

namespace TarnLib {

// The family effect of one product: starts the product's processing from rest on activation
// (`Product::resetState`) and hands the blocks of both sample sizes to its one processing template
// (`Product::processBlock`). A product derives from OskelProduct<itself>, befriends it, and
// instantiates processBlock for float and double where it defines it.
template <class Product>
class OskelProduct : public OskelEffect
{
public:
    using OskelEffect::OskelEffect;

    //---IComponent
    Steinberg::tresult PLUGIN_API setActive(Steinberg::TBool state) SMTG_OVERRIDE
    {
        const Steinberg::tresult result = OskelEffect::setActive(state);
        if (result == Steinberg::kResultOk)
            static_cast<Product*>(this)->resetState();
        return result;
    }

    //---ITarnEffect
    void PLUGIN_API processFloat(Steinberg::Vst::ProcessData& data, float** inputsAndKeys, float** outputs,
                                 Steinberg::int32 numSamples) SMTG_OVERRIDE
    {
        static_cast<Product*>(this)->processBlock(data, inputsAndKeys, outputs, numSamples);
    }
    void PLUGIN_API processDouble(Steinberg::Vst::ProcessData& data, double** inputsAndKeys, double** outputs,
                                  Steinberg::int32 numSamples) SMTG_OVERRIDE
    {
        static_cast<Product*>(this)->processBlock(data, inputsAndKeys, outputs, numSamples);
    }
};

} // namespace TarnLib

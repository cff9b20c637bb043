#pragma once

#include "public.sdk/source/vst/vstparameters.h"

// A linear percentage parameter whose two ends read "Dry" and "Wet"; constructed exactly like a
// range parameter.
class DryWetParameter : public Steinberg::Vst::RangeParameter
{
public:
    using RangeParameter::RangeParameter;
    ~DryWetParameter() override;

    //---Parameter
    void toString(Steinberg::Vst::ParamValue normalized, Steinberg::Vst::String128 string) const SMTG_OVERRIDE;

    OBJ_METHODS(DryWetParameter, RangeParameter)
};

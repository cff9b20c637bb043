#pragma once

#include "public.sdk/source/vst/vstparameters.h"

// The "Travel" parameter: a linear range whose two ends read "Now" and "Then" and whose other
// values read as a percentage.
class TravelParameter : public Steinberg::Vst::RangeParameter
{
public:
    using RangeParameter::RangeParameter;
    ~TravelParameter() override;

    // "Now" at exactly 0, "Then" at exactly 1, else the plain value followed by " %".
    void toString(Steinberg::Vst::ParamValue valueNormalized, Steinberg::Vst::String128 string) const SMTG_OVERRIDE;

    OBJ_METHODS(TravelParameter, RangeParameter)
};

#pragma once

#include "core/parameters/TaperedParameter.h"

// "Attack Time" and "Release Time": milliseconds, seconds from 999.9 ms on, "Auto" at the top.
class TimeConstantParameter : public TaperedParameter
{
public:
    // A taper of kTaperPoints points, default at its centre.
    TimeConstantParameter(const Steinberg::Vst::TChar* title, Steinberg::Vst::ParamID id, const double* taper);
    ~TimeConstantParameter() override;

    void toString(Steinberg::Vst::ParamValue normalized, Steinberg::Vst::String128 string) const SMTG_OVERRIDE;

    OBJ_METHODS(TimeConstantParameter, TaperedParameter)
};

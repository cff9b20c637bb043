#pragma once

#include "core/parameters/TaperedParameter.h"

// "Frequency" of the side-chain filter: hertz, kilohertz from 999.9 Hz on.
class SCFreqParameter : public TaperedParameter
{
public:
    // A taper of kTaperPoints points, default at its centre.
    SCFreqParameter(const Steinberg::Vst::TChar* title, Steinberg::Vst::ParamID id, const double* taper);
    ~SCFreqParameter() override;

    void toString(Steinberg::Vst::ParamValue normalized, Steinberg::Vst::String128 string) const SMTG_OVERRIDE;

    OBJ_METHODS(SCFreqParameter, TaperedParameter)
};

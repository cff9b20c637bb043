#pragma once

#include "public.sdk/source/vst/vstparameters.h"

// "Shape" of the side-chain filter: the range text in dB, named at both ends and around the centre.
class SCShapeParameter : public Steinberg::Vst::RangeParameter
{
public:
    SCShapeParameter(const Steinberg::Vst::TChar* title, Steinberg::Vst::ParamID id,
                     Steinberg::Vst::ParamValue minPlain, Steinberg::Vst::ParamValue maxPlain,
                     Steinberg::Vst::ParamValue defaultPlain);
    ~SCShapeParameter() override;

    void toString(Steinberg::Vst::ParamValue normalized, Steinberg::Vst::String128 string) const SMTG_OVERRIDE;

    OBJ_METHODS(SCShapeParameter, RangeParameter)
};

#pragma once

#include "public.sdk/source/vst/vstparameters.h"

// "Emphasis": the range text in percent, named at both ends and in the band around the centre.
class EmphasisParameter : public Steinberg::Vst::RangeParameter
{
public:
    EmphasisParameter(const Steinberg::Vst::TChar* title, Steinberg::Vst::ParamID id,
                      Steinberg::Vst::ParamValue minPlain, Steinberg::Vst::ParamValue maxPlain,
                      Steinberg::Vst::ParamValue defaultPlain);
    ~EmphasisParameter() override;

    void toString(Steinberg::Vst::ParamValue normalized, Steinberg::Vst::String128 string) const SMTG_OVERRIDE;

    OBJ_METHODS(EmphasisParameter, RangeParameter)
};

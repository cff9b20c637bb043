#pragma once

#include "public.sdk/source/vst/vstparameters.h"

// "Detector" link: the range text in percent, "Unlinked" and "Linked" at the ends.
class StereoLinkParameter : public Steinberg::Vst::RangeParameter
{
public:
    StereoLinkParameter(const Steinberg::Vst::TChar* title, Steinberg::Vst::ParamID id,
                        Steinberg::Vst::ParamValue minPlain, Steinberg::Vst::ParamValue maxPlain,
                        Steinberg::Vst::ParamValue defaultPlain);
    ~StereoLinkParameter() override;

    void toString(Steinberg::Vst::ParamValue normalized, Steinberg::Vst::String128 string) const SMTG_OVERRIDE;

    OBJ_METHODS(StereoLinkParameter, RangeParameter)
};

#pragma once

#include "public.sdk/source/vst/vstparameters.h"

// The "Noise" level: a range parameter in decibels whose floor reads "Off", because the tape
// noise is switched off there rather than played at the floor level.
class NoiseParameter : public Steinberg::Vst::RangeParameter
{
public:
    using RangeParameter::RangeParameter;
    ~NoiseParameter() override;

    // "Off" at exactly 0, otherwise the level with its decimals and " dB".
    void toString(Steinberg::Vst::ParamValue valueNormalized, Steinberg::Vst::String128 string) const SMTG_OVERRIDE;
};

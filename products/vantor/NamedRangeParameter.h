#pragma once

#include "products/vantor/VantorValueText.h"

#include "public.sdk/source/vst/vstparameters.h"

// A range parameter without units whose ends (and perhaps its centre band) read as words and
// whose other values read as the range text followed by the units of `names`. It adds no field:
// each product class below is this class with its own names.
template <const VantorValueText::NamedValues& names>
class NamedRangeParameter : public Steinberg::Vst::RangeParameter
{
public:
    NamedRangeParameter(const Steinberg::Vst::TChar* title, Steinberg::Vst::ParamID id,
                        Steinberg::Vst::ParamValue minPlain, Steinberg::Vst::ParamValue maxPlain,
                        Steinberg::Vst::ParamValue defaultPlain)
    : RangeParameter(title, id, nullptr, minPlain, maxPlain, defaultPlain, 0,
                     Steinberg::Vst::ParameterInfo::kCanAutomate)
    {}

    void toString(Steinberg::Vst::ParamValue normalized, Steinberg::Vst::String128 string) const SMTG_OVERRIDE
    {
        VantorValueText::writeNamedRange(*this, normalized, string, names);
    }

    OBJ_METHODS(NamedRangeParameter, RangeParameter)
};

// "Emphasis": percent, "Low" and "High" at the ends, "Off" in the band around the centre.
inline constexpr VantorValueText::NamedValues kEmphasisNames {"Low", "Off", "High", " %"};
using EmphasisParameter = NamedRangeParameter<kEmphasisNames>;

// The side chain's "Shape": decibels, "Low Pass" and "High Pass" at the ends, "Flat (Off)" around
// the centre.
inline constexpr VantorValueText::NamedValues kSidechainShapeNames {"Low Pass", "Flat (Off)", "High Pass", " dB"};
using SCShapeParameter = NamedRangeParameter<kSidechainShapeNames>;

// The stereo "Detector" link: percent, "Unlinked" and "Linked" at the ends.
inline constexpr VantorValueText::NamedValues kStereoLinkNames {"Unlinked", nullptr, "Linked", " %"};
using StereoLinkParameter = NamedRangeParameter<kStereoLinkNames>;

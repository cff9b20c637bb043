#pragma once

#include "pluginterfaces/base/funknown.h"
#include "pluginterfaces/vst/vsttypes.h"

namespace Steinberg {
namespace Vst {

// Offered by the AAX wrapper object (the host context's IVst3ToAAXWrapper side): the control
// highlight that the AAX host last set for a parameter. The AAX colour indexes are 0 red,
// 1 blue, 2 green and 3 yellow; -1 once the host has taken the highlight away.
class IAaxWrapperColors : public FUnknown
{
public:
    // kResultOk with the colour index of a parameter the host has highlighted (or unhighlighted
    // again); kResultFalse for a parameter it never highlighted.
    virtual tresult PLUGIN_API getParameterHighlightColor(ParamID id, int32& colorIndex) = 0;

    static inline const FUID iid {0x5E1C7A93, 0x2B0D4F61, 0x9A83C4E2, 0x7D16B058};
};

} // namespace Vst
} // namespace Steinberg

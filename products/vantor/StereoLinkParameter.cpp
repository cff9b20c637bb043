#include "products/vantor/StereoLinkParameter.h"

#include "products/vantor/VantorValueText.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

// The named text of a value, or null when the value reads as a number.
const char* namedText(ParamValue normalized)
{
    if (normalized == 0.0)
        return "Unlinked";
    if (normalized == 1.0)
        return "Linked";
    return nullptr;
}

} // namespace

StereoLinkParameter::StereoLinkParameter(const TChar* title, ParamID id, ParamValue minPlain, ParamValue maxPlain,
                                         ParamValue defaultPlain)
    : RangeParameter(title, id, nullptr, minPlain, maxPlain, defaultPlain, 0, ParameterInfo::kCanAutomate)
{
}

StereoLinkParameter::~StereoLinkParameter() = default;

void StereoLinkParameter::toString(ParamValue normalized, String128 string) const
{
    if (const char* name = namedText(normalized)) {
        VantorValueText::setText(string, name);
        return;
    }
    RangeParameter::toString(normalized, string);
    VantorValueText::appendText(string, " %");
}

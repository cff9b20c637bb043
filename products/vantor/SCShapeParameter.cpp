#include "products/vantor/SCShapeParameter.h"

#include "products/vantor/VantorValueText.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

// The named text of a value, or null when the value reads as a number.
const char* namedText(ParamValue normalized)
{
    if (normalized == 0.0)
        return "Low Pass";
    // The centre band only reads "Flat (Off)"; the DSP applies the exact value.
    if (normalized >= 0.5 && normalized <= 0.51)
        return "Flat (Off)";
    if (normalized == 1.0)
        return "High Pass";
    return nullptr;
}

} // namespace

SCShapeParameter::SCShapeParameter(const TChar* title, ParamID id, ParamValue minPlain, ParamValue maxPlain,
                                   ParamValue defaultPlain)
    : RangeParameter(title, id, nullptr, minPlain, maxPlain, defaultPlain, 0, ParameterInfo::kCanAutomate)
{
}

SCShapeParameter::~SCShapeParameter() = default;

void SCShapeParameter::toString(ParamValue normalized, String128 string) const
{
    if (const char* name = namedText(normalized)) {
        VantorValueText::setText(string, name);
        return;
    }
    RangeParameter::toString(normalized, string);
    VantorValueText::appendText(string, " dB");
}

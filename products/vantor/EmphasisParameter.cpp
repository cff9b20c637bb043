/*
 * Builds a continuous, automatable range parameter and leaves its text to the shared range writer,
 * which receives the parameter itself, the normalized value and four strings.
 */
#include "products/vantor/EmphasisParameter.h"

#include "products/vantor/VantorValueText.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

const VantorValueText::NamedValues kNames = {"Low", "Off", "High", " %"};

} // namespace

// The base class gets null units because the percent sign comes from kNames.
EmphasisParameter::EmphasisParameter(const TChar* title, ParamID id, ParamValue minPlain, ParamValue maxPlain,
                                     ParamValue defaultPlain)
    : RangeParameter(title, id, nullptr, minPlain, maxPlain, defaultPlain, 0, ParameterInfo::kCanAutomate)
{
}

EmphasisParameter::~EmphasisParameter() = default;

void EmphasisParameter::toString(ParamValue normalized, String128 string) const
{
    VantorValueText::writeNamedRange(*this, normalized, string, kNames);
}

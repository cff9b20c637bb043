/*
 * Supplies end names and units for a continuous, automatable range parameter, and passes them to
 * the shared range writer on each text request.
 */
#include "products/vantor/StereoLinkParameter.h"

#include "products/vantor/VantorValueText.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

// The null centre name leaves the middle of the range, 50, to read as a number.
const VantorValueText::NamedValues kNames = {"Unlinked", nullptr, "Linked", " %"};

} // namespace

StereoLinkParameter::StereoLinkParameter(const TChar* title, ParamID id, ParamValue minPlain, ParamValue maxPlain,
                                         ParamValue defaultPlain)
    : RangeParameter(title, id, nullptr, minPlain, maxPlain, defaultPlain, 0, ParameterInfo::kCanAutomate)
{
}

StereoLinkParameter::~StereoLinkParameter() = default;

void StereoLinkParameter::toString(ParamValue normalized, String128 string) const
{
    VantorValueText::writeNamedRange(*this, normalized, string, kNames);
}

/*
 * Supplies the words and units for a continuous, automatable range parameter whose text is written
 * by the shared range writer.
 */
#include "products/vantor/SCShapeParameter.h"

#include "products/vantor/VantorValueText.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

// The order is lower end, centre, upper end, units; the units carry their own leading space.
const VantorValueText::NamedValues kNames = {"Low Pass", "Flat (Off)", "High Pass", " dB"};

} // namespace

SCShapeParameter::SCShapeParameter(const TChar* title, ParamID id, ParamValue minPlain, ParamValue maxPlain,
                                   ParamValue defaultPlain)
    : RangeParameter(title, id, nullptr, minPlain, maxPlain, defaultPlain, 0, ParameterInfo::kCanAutomate)
{
}

SCShapeParameter::~SCShapeParameter() = default;

void SCShapeParameter::toString(ParamValue normalized, String128 string) const
{
    VantorValueText::writeNamedRange(*this, normalized, string, kNames);
}

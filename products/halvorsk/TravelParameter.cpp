/*
 * Turns the normalised value into display text: the exact ends 0 and 1 return early with a word,
 * and anything between is the base class's number with a percent sign appended.
 */
#include "products/halvorsk/TravelParameter.h"

#include "pluginterfaces/base/ustring.h"

TravelParameter::~TravelParameter() = default;

void TravelParameter::toString(Steinberg::Vst::ParamValue valueNormalized, Steinberg::Vst::String128 string) const
{
    Steinberg::UString text(string, str16BufferSize(Steinberg::Vst::String128));
    if (valueNormalized == 0.0) {
        text.assign("Now");
        return;
    }
    if (valueNormalized == 1.0) {
        text.assign("Then");
        return;
    }
    RangeParameter::toString(valueNormalized, string);
    text.append(STR16(" %"));
}

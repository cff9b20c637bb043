/*
 * Turns a mix value into display text, using words at the exact ends and a percentage between
 * them.
 */
#include "core/parameters/DryWetParameter.h"

#include "pluginterfaces/base/ustring.h"

DryWetParameter::~DryWetParameter() = default;

void DryWetParameter::toString(Steinberg::Vst::ParamValue normalized, Steinberg::Vst::String128 string) const
{
    Steinberg::UString text(string, str16BufferSize(Steinberg::Vst::String128));
    if (normalized == 0.0) {
        text.assign(STR16("Dry"));
        return;
    }
    if (normalized == 1.0) {
        text.assign(STR16("Wet"));
        return;
    }
    // The base writes into the same buffer that text wraps, so the suffix lands behind its number.
    RangeParameter::toString(normalized, string);
    text.append(STR16(" %"));
}

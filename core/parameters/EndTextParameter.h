#pragma once

#include "pluginterfaces/base/ustring.h"
#include "public.sdk/source/vst/vstparameters.h"

// A linear range parameter whose exact ends read as words (`low` at 0, `high` at 1; a null word
// leaves that end a number) and whose other values read as the plain value followed by `suffix`;
// constructed exactly like a range parameter.
template <const Steinberg::char16* low, const Steinberg::char16* high, const Steinberg::char16* suffix>
class EndTextParameter : public Steinberg::Vst::RangeParameter
{
public:
    using RangeParameter::RangeParameter;

    //---Parameter
    void toString(Steinberg::Vst::ParamValue normalized, Steinberg::Vst::String128 string) const SMTG_OVERRIDE
    {
        Steinberg::UString text(string, str16BufferSize(Steinberg::Vst::String128));
        if (const Steinberg::char16* word = endWord(normalized)) {
            text.assign(word);
            return;
        }
        RangeParameter::toString(normalized, string);
        text.append(suffix);
    }

    OBJ_METHODS(EndTextParameter, RangeParameter)

private:
    static const Steinberg::char16* endWord(Steinberg::Vst::ParamValue normalized)
    {
        return normalized == 0.0 ? low : normalized == 1.0 ? high : nullptr;
    }
};

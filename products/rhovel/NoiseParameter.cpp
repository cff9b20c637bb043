/*
 * Turns the normalised level into text: exactly 0 clears all 128 characters and writes "Off", any
 * other value gets the base class's number with the decibel unit appended.
 */
#include "products/rhovel/NoiseParameter.h"

#include "pluginterfaces/base/ustring.h"

#include <algorithm>

using namespace Steinberg;
using namespace Steinberg::Vst;

NoiseParameter::~NoiseParameter() = default;

void NoiseParameter::toString(ParamValue valueNormalized, String128 string) const
{
    if (valueNormalized == 0.0) {
        std::fill(string, string + 128, TChar(0));
        UString(string, 128).assign(STR16("Off"));
        return;
    }
    RangeParameter::toString(valueNormalized, string);
    UString text(string, 128);
    text.append(STR16(" dB"));
}

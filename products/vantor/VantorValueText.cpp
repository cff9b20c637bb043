/*
 * Builds value texts in the caller's 128-character buffer: a fixed word where the normalised value
 * has one, otherwise a printed number with its units appended. Appending looks for the terminator
 * itself, so the buffer must already hold a terminated text.
 */
#include "products/vantor/VantorValueText.h"

#include "pluginterfaces/base/ustring.h"

namespace VantorValueText {

using namespace Steinberg;

void setText(Vst::String128 string, const char* text)
{
    string[0] = 0;
    appendText(string, text);
}

void appendText(Vst::String128 string, const char* suffix)
{
    constexpr int32 capacity = 128;
    int32 length = 0;
    // Stops at index 127 at the latest, which leaves room for the terminator.
    while (length < capacity - 1 && string[length] != 0)
        ++length;
    for (; *suffix != 0 && length < capacity - 1; ++suffix)
        string[length++] = static_cast<Vst::TChar>(*suffix);
    string[length] = 0;
}

void printValue(Vst::String128 string, double value, int32 precision)
{
    UString wrapper(string, 128);
    if (!wrapper.printFloat(value, precision))
        string[0] = 0;
}

void writeNamedRange(const Vst::RangeParameter& parameter, Vst::ParamValue normalized, Vst::String128 string,
                     const NamedValues& names)
{
    const char* name = nullptr;
    if (normalized == 0.0)
        name = names.low;
    else if (names.centre && normalized >= 0.5 && normalized <= 0.51)
        name = names.centre;
    else if (normalized == 1.0)
        name = names.high;
    if (name) {
        setText(string, name);
        return;
    }
    // The qualified name bypasses virtual dispatch, so a toString override that calls this
    // function does not recurse.
    parameter.Vst::RangeParameter::toString(normalized, string);
    appendText(string, names.units);
}

void writeScaled(Vst::String128 string, Vst::ParamValue normalized, Vst::ParamValue plain, int32 precision,
                 const ScaledUnits& units)
{
    if (units.top && normalized == 1.0) {
        setText(string, units.top);
        return;
    }
    // With two decimals 1500 reads as 1.50 in the thousandfold unit, and 999.9 already as 1.00.
    const bool thousands = plain >= 999.9;
    printValue(string, thousands ? plain * 0.001 : plain, precision);
    appendText(string, thousands ? units.thousandfold : units.unit);
}

} // namespace VantorValueText

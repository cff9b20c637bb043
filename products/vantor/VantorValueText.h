#pragma once

#include "public.sdk/source/vst/vstparameters.h"

// Building blocks of the value texts of the product's parameter classes.
namespace VantorValueText {

// Writes the ASCII text `text` into `string`.
void setText(Steinberg::Vst::String128 string, const char* text);
// Appends the ASCII text `suffix`, cut to the buffer's size.
void appendText(Steinberg::Vst::String128 string, const char* suffix);
// Prints `value` in fixed-point notation with `precision` decimals; an empty text when printing fails.
void printValue(Steinberg::Vst::String128 string, double value, Steinberg::int32 precision);

// The named values of a range parameter whose ends (and perhaps centre band) read as words.
struct NamedValues
{
    const char* low;    // at n = 0
    const char* centre; // for 0.5 <= n <= 0.51 (only this band reads it; the DSP applies the exact
                        // value), or null without a named centre
    const char* high;   // at n = 1
    const char* units;  // appended to the range text of every other value
};

// The text of `parameter` at `normalized`: its named value where there is one (the comparisons
// are exact), else the range parameter's own text followed by the units.
void writeNamedRange(const Steinberg::Vst::RangeParameter& parameter, Steinberg::Vst::ParamValue normalized,
                     Steinberg::Vst::String128 string, const NamedValues& names);

// The units of a parameter whose values read in a unit and, from 999.9 on, in the thousandfold
// unit; where `top` is given, the top value (n = 1) reads as that word.
struct ScaledUnits
{
    const char* unit;
    const char* thousandfold;
    const char* top;
};

// The text of the plain value `plain` at `normalized` with `precision` decimals in `units`.
void writeScaled(Steinberg::Vst::String128 string, Steinberg::Vst::ParamValue normalized,
                 Steinberg::Vst::ParamValue plain, Steinberg::int32 precision, const ScaledUnits& units);

} // namespace VantorValueText

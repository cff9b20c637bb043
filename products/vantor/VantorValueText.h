#pragma once

#include "pluginterfaces/vst/vsttypes.h"

// Building blocks of the value texts of the product's parameter classes.
namespace VantorValueText {

// Writes the ASCII text `text` into `string`.
void setText(Steinberg::Vst::String128 string, const char* text);
// Appends the ASCII text `suffix`, cut to the buffer's size.
void appendText(Steinberg::Vst::String128 string, const char* suffix);
// Prints `value` in fixed-point notation with `precision` decimals; an empty text when printing fails.
void printValue(Steinberg::Vst::String128 string, double value, Steinberg::int32 precision);

} // namespace VantorValueText

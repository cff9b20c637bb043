#pragma once

#include "pluginterfaces/vst/vsttypes.h"

namespace TarnLib {

// Whether a parameter text typed by the user begins with a number, read the same way on every
// platform: leading white space, then a decimal number (an integer where `integer`), followed by
// anything (a unit, for example). The SDK's own number scan cannot tell on Windows, where it
// takes any text for a number.
class NumberText
{
public:
    static bool beginsWithNumber(const Steinberg::Vst::TChar* text, bool integer);
};

} // namespace TarnLib

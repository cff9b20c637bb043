#pragma once

#include "core/parameters/DryWetParameter.h"

// The "Travel" parameter: "Now" at exactly 0, "Then" at exactly 1, else the plain value followed
// by " %".
inline constexpr Steinberg::char16 kNowText[] = STR16("Now"), kThenText[] = STR16("Then");
using TravelParameter = EndTextParameter<kNowText, kThenText, kPercentSuffix>;

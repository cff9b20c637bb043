#pragma once

#include "core/parameters/EndTextParameter.h"

// The "Noise" level in decibels: "Off" at exactly 0, because the tape noise is switched off there
// rather than played at the floor level; otherwise the level with its decimals and " dB".
inline constexpr Steinberg::char16 kNoiseOffText[] = STR16("Off"), kDecibelSuffix[] = STR16(" dB");
using NoiseParameter = EndTextParameter<kNoiseOffText, nullptr, kDecibelSuffix>;

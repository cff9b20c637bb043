#pragma once

#include "core/parameters/EndTextParameter.h"

// A linear percentage parameter whose two ends read "Dry" and "Wet".
inline constexpr Steinberg::char16 kDryText[] = STR16("Dry"), kWetText[] = STR16("Wet"), kPercentSuffix[] = STR16(" %");
using DryWetParameter = EndTextParameter<kDryText, kWetText, kPercentSuffix>;

#pragma once

#include "core/parameters/EndTextParameter.h"

// A linear percentage parameter whose two ends read "Dry" and "Wet".
inline constexpr Steinberg::char16 kDryText[] = u"Dry", kWetText[] = u"Wet", kPercentSuffix[] = u" %";
using DryWetParameter = EndTextParameter<kDryText, kWetText, kPercentSuffix>;

#pragma once

#include "products/vantor/ScaledUnitParameter.h"

// "Frequency" of the side-chain filter: hertz, kilohertz from 999.9 Hz on.
inline constexpr VantorValueText::ScaledUnits kSidechainFrequencyUnits {" Hz", " kHz", nullptr};
using SCFreqParameter = ScaledUnitParameter<kSidechainFrequencyUnits>;

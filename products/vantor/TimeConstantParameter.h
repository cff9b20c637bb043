#pragma once

#include "products/vantor/ScaledUnitParameter.h"

// "Attack Time" and "Release Time": milliseconds, seconds from 999.9 ms on, "Auto" at the top.
inline constexpr VantorValueText::ScaledUnits kTimeConstantUnits {" ms", " s", "Auto"};
using TimeConstantParameter = ScaledUnitParameter<kTimeConstantUnits>;

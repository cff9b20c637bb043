#pragma once

#include "core/parameters/TaperedParameter.h"
#include "products/vantor/VantorTapers.h"
#include "products/vantor/VantorValueText.h"

// A tapered parameter of kTaperPoints points, default at its centre, whose values read in the
// units of `units`. It adds no field: each product class is this class with its own units.
template <const VantorValueText::ScaledUnits& units>
class ScaledUnitParameter : public TaperedParameter
{
public:
    ScaledUnitParameter(const Steinberg::Vst::TChar* title, Steinberg::Vst::ParamID id, const double* taper)
    : TaperedParameter(title, id, nullptr, taper, TarnLib::kTaperPoints, 0.5)
    {}

    void toString(Steinberg::Vst::ParamValue normalized, Steinberg::Vst::String128 string) const SMTG_OVERRIDE
    {
        VantorValueText::writeScaled(string, normalized, toPlain(normalized), getPrecision(), units);
    }

    OBJ_METHODS(ScaledUnitParameter, TaperedParameter)
};

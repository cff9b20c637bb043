#pragma once

#include "public.sdk/source/vst/vstparameters.h"

// A continuous parameter whose plain value follows a table of points spread evenly over the
// normalised range and joined by straight lines, so that equal control movements give musically
// even steps. The table may fall (first point above the last); it is not owned and must outlive
// the parameter. The value text is the range parameter's, printed from the tapered plain value.
class TaperedParameter : public Steinberg::Vst::RangeParameter
{
public:
    // `taper` holds `count` (at least 2) plain values; `units` may be null.
    TaperedParameter(const Steinberg::Vst::TChar* title, Steinberg::Vst::ParamID id, const Steinberg::Vst::TChar* units,
                     const double* taper, Steinberg::int32 count, double defaultNormalized);
    ~TaperedParameter() override;

    //---Parameter
    Steinberg::Vst::ParamValue toPlain(Steinberg::Vst::ParamValue normalized) const SMTG_OVERRIDE;
    Steinberg::Vst::ParamValue toNormalized(Steinberg::Vst::ParamValue plain) const SMTG_OVERRIDE;

    OBJ_METHODS(TaperedParameter, RangeParameter)

private:
    // The plain value at `normalized` (clamped to 0..1) by straight lines between the points.
    static double taperValue(const double* taper, Steinberg::int32 count, double normalized);

    const double* taper;
    Steinberg::int32 count;
};

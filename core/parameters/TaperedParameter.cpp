#include "core/parameters/TaperedParameter.h"

#include <algorithm>

using Steinberg::int32;
using Steinberg::Vst::ParamValue;

TaperedParameter::TaperedParameter(const Steinberg::Vst::TChar* title, Steinberg::Vst::ParamID id,
                                   const Steinberg::Vst::TChar* units, const double* taper, int32 count,
                                   double defaultNormalized)
: RangeParameter(title, id, units, taper[0], taper[count - 1], taperValue(taper, count, defaultNormalized), 0,
                 Steinberg::Vst::ParameterInfo::kCanAutomate, Steinberg::Vst::kRootUnitId, nullptr),
  taper(taper), count(count)
{
    // The base derived the default from the straight line between the ends; the taper's own
    // position is the given one. It is set as it stands: for a falling taper the base's value is
    // -0, which setNormalized would keep for a default of 0.
    info.defaultNormalizedValue = defaultNormalized;
    valueNormalized = defaultNormalized;
}

TaperedParameter::~TaperedParameter() = default;

double TaperedParameter::taperValue(const double* taper, int32 count, double normalized)
{
    const double x = std::clamp(normalized, 0.0, 1.0) * (count - 1);
    const int32 i = static_cast<int32>(x);
    const int32 j = std::min(i + 1, count - 1);
    return (taper[j] - taper[i]) * (x - i) + taper[i];
}

ParamValue TaperedParameter::toPlain(ParamValue normalized) const
{
    return taperValue(taper, count, normalized);
}

ParamValue TaperedParameter::toNormalized(ParamValue plain) const
{
    const double step = 1.0 / (count - 1);
    double passed = 0.0;
    if (taper[0] < taper[count - 1]) {
        if (!(plain > taper[0]))
            return 0.0;
        for (int32 k = 1; k < count; ++k) {
            if (taper[k - 1] <= plain && plain < taper[k])
                return (plain - taper[k - 1]) * (step / (taper[k] - taper[k - 1])) + passed;
            passed += step;
        }
        return 1.0;
    }
    if (plain >= taper[0])
        return 0.0;
    for (int32 k = 1; k < count; ++k) {
        if (taper[k - 1] >= plain && plain > taper[k])
            return (plain - taper[k - 1]) * (step / (taper[k] - taper[k - 1])) + passed;
        passed += step;
    }
    return 1.0;
}

/*
 * Makes SDK parameters with new and hands them back as raw pointers that nothing here frees.
 */
#include "core/parameters/ParameterBuilders.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace TarnLib {

StringListParameter* makeListParameter(const TChar* title, ParamID id, std::initializer_list<const TChar*> entries,
                                       ParamValue defaultNormalized)
{
    auto* parameter = new StringListParameter(title, id, nullptr, ParameterInfo::kCanAutomate | ParameterInfo::kIsList);
    for (const TChar* entry : entries)
        parameter->appendString(entry);
    // The constructor takes no default, so it goes into the info that hosts read and then into the
    // current value, which would otherwise start at 0.
    parameter->getInfo().defaultNormalizedValue = defaultNormalized;
    parameter->setNormalized(defaultNormalized);
    return parameter;
}

Parameter* withPrecision(Parameter* parameter, int32 precision)
{
    parameter->setPrecision(precision);
    return parameter;
}

Parameter* makeMeterParameter(const TChar* title, ParamID id, ParamValue defaultNormalized)
{
    // Step count 0 makes the meter continuous.
    return new Parameter(title, id, nullptr, defaultNormalized, 0, ParameterInfo::kIsReadOnly);
}

} // namespace TarnLib

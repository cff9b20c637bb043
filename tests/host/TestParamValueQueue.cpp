/*
 * Keeps the points in a plain vector, so the index that addPoint hands out is the one getPoint
 * takes.
 */
#include "tests/host/TestParamValueQueue.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace TarnTest {

bool TestParamValueQueue::lastValue(ParamValue& value) const
{
    if (points.empty())
        return false;
    value = points.back().value;
    return true;
}

tresult PLUGIN_API TestParamValueQueue::getPoint(int32 index, int32& sampleOffset, ParamValue& value)
{
    if (index < 0 || index >= getPointCount())
        return kResultFalse;
    sampleOffset = points[size_t(index)].sampleOffset;
    value = points[size_t(index)].value;
    return kResultOk;
}

tresult PLUGIN_API TestParamValueQueue::addPoint(int32 sampleOffset, ParamValue value, int32& index)
{
    // The count before the push is the new point's index: 0 for the first point, 1 for the second.
    index = getPointCount();
    points.push_back({sampleOffset, value});
    return kResultOk;
}

} // namespace TarnTest

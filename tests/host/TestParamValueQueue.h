#pragma once

#include "tests/host/ObservedObject.h"

#include "pluginterfaces/vst/ivstparameterchanges.h"

#include <vector>

namespace TarnTest {

// The points of one parameter within one block, kept in the order they were added (so a queue
// that the plug-in fills shows exactly what it wrote). Owned by its TestParameterChanges.
class TestParamValueQueue : public ObservedObject<Steinberg::Vst::IParamValueQueue>
{
public:
    struct Point
    {
        Steinberg::int32 sampleOffset;
        Steinberg::Vst::ParamValue value;
    };

    explicit TestParamValueQueue(Steinberg::Vst::ParamID id) : id(id) {}

    const std::vector<Point>& getPoints() const { return points; }
    // The value of the last point; false when the queue is empty.
    bool lastValue(Steinberg::Vst::ParamValue& value) const;

    //---IParamValueQueue
    Steinberg::Vst::ParamID PLUGIN_API getParameterId() SMTG_OVERRIDE { return id; }
    Steinberg::int32 PLUGIN_API getPointCount() SMTG_OVERRIDE { return static_cast<Steinberg::int32>(points.size()); }
    Steinberg::tresult PLUGIN_API getPoint(Steinberg::int32 index, Steinberg::int32& sampleOffset,
                                           Steinberg::Vst::ParamValue& value) SMTG_OVERRIDE;
    Steinberg::tresult PLUGIN_API addPoint(Steinberg::int32 sampleOffset, Steinberg::Vst::ParamValue value,
                                           Steinberg::int32& index) SMTG_OVERRIDE;

private:
    Steinberg::Vst::ParamID id;
    std::vector<Point> points;
};

} // namespace TarnTest

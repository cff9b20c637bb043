#pragma once

#include "tests/host/ObservedObject.h"
#include "tests/host/TestParamValueQueue.h"

#include "pluginterfaces/vst/ivstparameterchanges.h"

#include <memory>
#include <vector>

namespace TarnTest {

// The parameter changes of one block, one queue per parameter: the input changes a test hands
// to the plug-in, or the output changes the plug-in fills.
class TestParameterChanges : public ObservedObject<Steinberg::Vst::IParameterChanges>
{
public:
    // Adds a point to the queue of `id` (creating the queue); the test's way of automating.
    void addPoint(Steinberg::Vst::ParamID id, Steinberg::int32 sampleOffset, Steinberg::Vst::ParamValue value);
    // The queue of `id`, or null.
    const TestParamValueQueue* findQueue(Steinberg::Vst::ParamID id) const;
    // The last point's value of the queue of `id`; false when there is none.
    bool lastValue(Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue& value) const;
    // Removes every queue, for the next block.
    void clear() { queues.clear(); }

    //---IParameterChanges
    Steinberg::int32 PLUGIN_API getParameterCount() SMTG_OVERRIDE
    {
        return static_cast<Steinberg::int32>(queues.size());
    }
    Steinberg::Vst::IParamValueQueue* PLUGIN_API getParameterData(Steinberg::int32 index) SMTG_OVERRIDE;
    // The queue of `id`, created behind the others when it does not exist yet.
    Steinberg::Vst::IParamValueQueue* PLUGIN_API addParameterData(const Steinberg::Vst::ParamID& id,
                                                                  Steinberg::int32& index) SMTG_OVERRIDE;

private:
    Steinberg::int32 indexOf(Steinberg::Vst::ParamID id) const;

    std::vector<std::unique_ptr<TestParamValueQueue>> queues;
};

} // namespace TarnTest

/*
 * Finds or creates the queue of a parameter by a linear search over ids, so an id never gets a
 * second queue. A queue's position in the vector is the index callers see, and it holds until
 * clear.
 */
#include "tests/host/TestParameterChanges.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace TarnTest {

int32 TestParameterChanges::indexOf(ParamID id) const
{
    for (size_t index = 0; index < queues.size(); ++index) {
        if (queues[index]->getParameterId() == id)
            return static_cast<int32>(index);
    }
    return -1;
}

void TestParameterChanges::addPoint(ParamID id, int32 sampleOffset, ParamValue value)
{
    int32 index = 0;
    // `index` receives the queue's position first and the point's position next; neither is needed
    // here.
    addParameterData(id, index)->addPoint(sampleOffset, value, index);
}

const TestParamValueQueue* TestParameterChanges::findQueue(ParamID id) const
{
    const int32 index = indexOf(id);
    return index < 0 ? nullptr : queues[size_t(index)].get();
}

bool TestParameterChanges::lastValue(ParamID id, ParamValue& value) const
{
    const TestParamValueQueue* queue = findQueue(id);
    return queue && queue->lastValue(value);
}

IParamValueQueue* PLUGIN_API TestParameterChanges::getParameterData(int32 index)
{
    if (index < 0 || index >= getParameterCount())
        return nullptr;
    return queues[size_t(index)].get();
}

IParamValueQueue* PLUGIN_API TestParameterChanges::addParameterData(const ParamID& id, int32& index)
{
    index = indexOf(id);
    if (index < 0) {
        index = getParameterCount();
        // The vector holds pointers, so queues handed out earlier stay at their address when it
        // grows.
        queues.push_back(std::make_unique<TestParamValueQueue>(id));
    }
    return queues[size_t(index)].get();
}

} // namespace TarnTest

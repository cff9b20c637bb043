/*
 * Stores parameter changes in a plain vector that add() and find() scan from the front, so a
 * repeated parameter overwrites its entry in place and keeps its position.
 */
#include "sdk/vst2/ParameterChangeQueue.h"

namespace Steinberg {
namespace Vst {

void ParameterChangeQueue::setCapacity(int32 count)
{
    capacity = count > 0 ? static_cast<size_t>(count) : 0;
    entries.clear();
    entries.reserve(capacity);
}

void ParameterChangeQueue::add(ParamID id, ParamValue value)
{
    for (auto& entry : entries) {
        if (entry.first == id) {
            entry.second = value;
            return;
        }
    }
    if (entries.size() < capacity)
        entries.emplace_back(id, value);
}

bool ParameterChangeQueue::find(ParamID id, ParamValue& value) const
{
    for (const auto& entry : entries) {
        if (entry.first == id) {
            value = entry.second;
            return true;
        }
    }
    return false;
}

void ParameterChangeQueue::takeAll(std::vector<std::pair<ParamID, ParamValue>>& taken)
{
    // Copied rather than swapped, so `entries` keeps the room it reserved and later calls of add()
    // still need no allocation.
    taken.assign(entries.begin(), entries.end());
    entries.clear();
}

} // namespace Vst
} // namespace Steinberg

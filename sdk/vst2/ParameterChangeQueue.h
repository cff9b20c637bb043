#pragma once

#include "pluginterfaces/vst/vsttypes.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace Steinberg {
namespace Vst {

// Parameter changes that a VST2 host made and that wait for the wrapper's timer: at most one
// entry per parameter, holding its latest value, in the order the parameters were first changed.
// The room is reserved once, so adding never allocates (hosts may set parameters from their
// audio thread).
class ParameterChangeQueue
{
public:
    // Reserves room for `count` parameters and drops every entry.
    void setCapacity(int32 count);
    // Records the latest value of `id`; a new parameter beyond the capacity is dropped.
    void add(ParamID id, ParamValue value);
    // The queued value of `id`, if there is one.
    bool find(ParamID id, ParamValue& value) const;
    // Copies every entry, in order, into `taken` and empties the queue.
    void takeAll(std::vector<std::pair<ParamID, ParamValue>>& taken);
    void clear() { entries.clear(); }
    bool isEmpty() const { return entries.empty(); }

private:
    std::vector<std::pair<ParamID, ParamValue>> entries;
    size_t capacity {0};
};

} // namespace Vst
} // namespace Steinberg

/*
 * Turns each component handler callback into a Call appended to one list, which tests compare or
 * count by kind. The four callbacks share record, so their order across kinds is kept.
 */
#include "tests/host/RecordingComponentHandler.h"

#include <algorithm>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace TarnTest {

int32 RecordingComponentHandler::count(Kind kind) const
{
    return static_cast<int32>(
        std::count_if(calls.begin(), calls.end(), [kind](const Call& call) { return call.kind == kind; }));
}

tresult RecordingComponentHandler::record(Kind kind, ParamID id, ParamValue value, int32 flags)
{
    // Fields that a callback does not carry arrive here as zero, so whole Calls can be compared
    // with ==. The answer is kResultOk for any id or value.
    calls.push_back({kind, id, value, flags});
    return kResultOk;
}

tresult PLUGIN_API RecordingComponentHandler::beginEdit(ParamID id)
{
    return record(Kind::kBeginEdit, id, 0.0, 0);
}

tresult PLUGIN_API RecordingComponentHandler::performEdit(ParamID id, ParamValue valueNormalized)
{
    return record(Kind::kPerformEdit, id, valueNormalized, 0);
}

tresult PLUGIN_API RecordingComponentHandler::endEdit(ParamID id)
{
    return record(Kind::kEndEdit, id, 0.0, 0);
}

tresult PLUGIN_API RecordingComponentHandler::restartComponent(int32 flags)
{
    return record(Kind::kRestartComponent, 0, 0.0, flags);
}

} // namespace TarnTest

#pragma once

#include "tests/host/ObservedObject.h"

#include "pluginterfaces/vst/ivsteditcontroller.h"

#include <vector>

namespace TarnTest {

// A component handler that records every call of the plug-in in order.
// Owned by the test; the plug-in's references are only counted.
class RecordingComponentHandler : public ObservedObject<Steinberg::Vst::IComponentHandler>
{
public:
    enum class Kind
    {
        kBeginEdit,
        kPerformEdit,
        kEndEdit,
        kRestartComponent
    };
    // One call: the parameter (edits), the value (performEdit) and the flags (restartComponent).
    struct Call
    {
        Kind kind;
        Steinberg::Vst::ParamID id;
        Steinberg::Vst::ParamValue value;
        Steinberg::int32 flags;

        bool operator==(const Call& other) const
        {
            return kind == other.kind && id == other.id && value == other.value && flags == other.flags;
        }
    };

    const std::vector<Call>& getCalls() const { return calls; }
    void clear() { calls.clear(); }
    // How many of the recorded calls are of `kind`.
    Steinberg::int32 count(Kind kind) const;

    //---IComponentHandler
    Steinberg::tresult PLUGIN_API beginEdit(Steinberg::Vst::ParamID id) SMTG_OVERRIDE;
    Steinberg::tresult PLUGIN_API performEdit(Steinberg::Vst::ParamID id,
                                              Steinberg::Vst::ParamValue valueNormalized) SMTG_OVERRIDE;
    Steinberg::tresult PLUGIN_API endEdit(Steinberg::Vst::ParamID id) SMTG_OVERRIDE;
    Steinberg::tresult PLUGIN_API restartComponent(Steinberg::int32 flags) SMTG_OVERRIDE;

private:
    Steinberg::tresult record(Kind kind, Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue value,
                              Steinberg::int32 flags);

    std::vector<Call> calls;
};

} // namespace TarnTest

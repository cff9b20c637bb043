#pragma once

#include "pluginterfaces/base/funknown.h"
#include "pluginterfaces/vst/vsttypes.h"

namespace TarnLib {

// What the effect tells the editors attached to it, offered by an editor view through
// queryInterface. The effect tracks every attached view that offers it and needs nothing else
// of the editor.
class IEffectEditor : public Steinberg::FUnknown
{
public:
    // A parameter of the effect took a new normalised value (not through this editor's controls
    // alone: host automation, another editor, a loaded state); an attached editor follows it.
    virtual void PLUGIN_API effectParameterChanged(Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue value) = 0;
    // Many parameters changed at once (snapshot bank, undo, paste, reset); an open frame brings
    // every control to its parameter's value.
    virtual void PLUGIN_API effectParametersReloaded() = 0;
    // The native window of the open frame, or null without a frame (parent of message boxes).
    virtual void* PLUGIN_API platformWindow() const = 0;

    static inline const Steinberg::FUID iid {0x2B7F4C1A, 0x9E3D4B6F, 0x8A51C0D2, 0x47E9B3A8};
};

} // namespace TarnLib

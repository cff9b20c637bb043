#pragma once

#include "public.sdk/source/vst/vsteditcontroller.h"

namespace TarnLib {

// The editor base of every product: the effect tells it of parameter changes while it is
// attached to a parent window.
class TarnView : public Steinberg::Vst::EditorView
{
public:
    explicit TarnView(Steinberg::Vst::EditController* controller, Steinberg::ViewRect* size = nullptr);

    // A parameter of the effect took a new normalised value.
    virtual void parameterChanged(Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue value);
    // The native window of the editor's frame, or null without a frame.
    virtual void* platformWindow() const;

    OBJ_METHODS(TarnView, EditorView)
};

} // namespace TarnLib

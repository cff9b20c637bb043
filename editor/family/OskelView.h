#pragma once

#include "editor/view/TarnView.h"

namespace TarnLib {

// The family editor base: shows the snapshot banks and their toolbar.
class OskelView : public TarnView
{
public:
    explicit OskelView(Steinberg::Vst::EditController* controller, Steinberg::ViewRect* size = nullptr);

    // Reads every parameter's value into the editor's controls again (after a bank switch,
    // undo, redo, paste or reset).
    virtual void refreshAllParameters();

    OBJ_METHODS(OskelView, TarnView)
};

} // namespace TarnLib

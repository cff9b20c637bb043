#include "core/entry/ProductContract.h"

namespace TarnLib {

// OSKEL HALVORSK has no editor yet: the effect offers no view.
Steinberg::IPlugView* createEditorView(Steinberg::Vst::EditController*)
{
    return nullptr;
}

} // namespace TarnLib

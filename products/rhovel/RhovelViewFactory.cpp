#include "core/entry/ProductContract.h"

namespace TarnLib {

// OSKEL RHOVEL offers no editor yet.
Steinberg::IPlugView* createEditorView(Steinberg::Vst::EditController*)
{
    return nullptr;
}

} // namespace TarnLib

#include "core/entry/ProductContract.h"

namespace TarnLib {

// The editor arrives with the product's view; until then hosts show their generic editor.
Steinberg::IPlugView* createEditorView(Steinberg::Vst::EditController*)
{
    return nullptr;
}

} // namespace TarnLib

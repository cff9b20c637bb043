#include "core/entry/ProductContract.h"
#include "products/halvorsk/HalvorskView.h"

#include <new>

namespace TarnLib {

// The host owns the editor through its plug-view interface; null when it cannot be made.
Steinberg::IPlugView* createEditorView(Steinberg::Vst::EditController* controller)
{
    auto* view = new (std::nothrow) HalvorskView(controller);
    return view ? static_cast<Steinberg::IPlugView*>(view) : nullptr;
}

} // namespace TarnLib

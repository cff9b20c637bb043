#include "core/entry/ProductContract.h"
#include "products/vantor/VantorView.h"

#include <new>

namespace TarnLib {

// The editor of OSKEL VANTOR; null when it cannot be allocated.
Steinberg::IPlugView* createEditorView(Steinberg::Vst::EditController* controller)
{
    auto* view = new (std::nothrow) VantorView(controller);
    return view ? static_cast<Steinberg::IPlugView*>(view) : nullptr;
}

} // namespace TarnLib

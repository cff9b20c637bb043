/*
 * Creates the editor for a controller, returning null instead of throwing when its memory cannot
 * be allocated.
 */
#include "core/entry/ProductContract.h"
#include "products/rhovel/RhovelView.h"

#include <new>

namespace TarnLib {

Steinberg::IPlugView* createEditorView(Steinberg::Vst::EditController* controller)
{
    auto* view = new (std::nothrow) RhovelView(controller);
    return view ? static_cast<Steinberg::IPlugView*>(view) : nullptr;
}

} // namespace TarnLib

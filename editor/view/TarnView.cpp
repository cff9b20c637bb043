#include "editor/view/TarnView.h"

namespace TarnLib {

TarnView::TarnView(Steinberg::Vst::EditController* controller, Steinberg::ViewRect* size)
: EditorView(controller, size)
{
}

void TarnView::parameterChanged(Steinberg::Vst::ParamID, Steinberg::Vst::ParamValue)
{
}

void* TarnView::platformWindow() const
{
    return systemWindow;
}

} // namespace TarnLib

#include "editor/family/OskelView.h"

namespace TarnLib {

OskelView::OskelView(Steinberg::Vst::EditController* controller, Steinberg::ViewRect* size)
: TarnView(controller, size)
{
}

void OskelView::refreshAllParameters()
{
}

} // namespace TarnLib

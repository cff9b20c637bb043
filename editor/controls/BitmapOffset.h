#pragma once

#include "sdk/vstgui/cview.h"

namespace TarnLib {

// Moves the source position of a control's bitmap to `to` and redraws the control; a move to
// the position it has draws nothing.
inline void moveBitmapOffset(VSTGUI::CView& control, VSTGUI::CPoint& offset, const VSTGUI::CPoint& to)
{
    if (to == offset)
        return;
    offset = to;
    control.invalid();
}

} // namespace TarnLib

/*
 * Draws one half of a two-state bitmap according to the value, then the highlight over it.
 */
#include "editor/controls/TarnOnOffButton.h"

#include "sdk/vstgui/cdrawcontext.h"

namespace TarnLib {

using namespace VSTGUI;

TarnOnOffButton::TarnOnOffButton(const CRect& size, IControlListener* listener, int32 tag, CBitmap* bitmap, int32 style)
: COnOffButton(size, listener, tag, bitmap, style), TarnControlHighlight(size)
{}

void TarnOnOffButton::draw(CDrawContext* context)
{
    if (CBitmap* bitmap = getDrawBackground()) {
        CPoint where = bitmapOffset;
        // The on image is the lower half: in a bitmap 60 high the source moves down by 30, on top
        // of the offset already chosen.
        if (getValue() == getMax())
            where.y += bitmap->getHeight() * 0.5;
        bitmap->draw(context, getViewSize(), where, 1.f);
    }
    drawHighlight(context);
    setDirty(false);
}

void TarnOnOffButton::setViewSize(const CRect& rect, bool invalidate)
{
    CView::setViewSize(rect, invalidate);
    // The brackets use their own copy of the rectangle, which must follow the view.
    setHighlightRect(rect);
}

} // namespace TarnLib

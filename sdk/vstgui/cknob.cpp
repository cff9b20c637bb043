/*
 * Paints a knob in two layers: draw puts the background bitmap down first, then drawHandle marks
 * the current value on top of it, with the handle bitmap if there is one and otherwise with a
 * line. The inherited valueToPoint supplies the position.
 */
#include "sdk/vstgui/cknob.h"

#include "sdk/vstgui/cdrawcontext.h"

#include <algorithm>

namespace VSTGUI {

CKnob::CKnob(const CRect& size, IControlListener* listener, int32 tag, CBitmap* background, CBitmap* handle,
             const CPoint& offset)
: CKnobBase(size, listener, tag, background), handle(handle), offset(offset)
{}

void CKnob::draw(CDrawContext* context)
{
    if (CBitmap* bitmap = getDrawBackground())
        bitmap->draw(context, size, offset);
    drawHandle(context);
    setDirty(false);
}

void CKnob::drawHandle(CDrawContext* context)
{
    // The shorter side decides: a 40 by 60 view with the default inset of 3 gives a radius of 40 *
    // 0.5 - 3 = 17.
    const CCoord radius = std::min(getWidth(), getHeight()) * 0.5 - insetValue;
    CPoint tip;
    valueToPoint(tip, radius);
    // valueToPoint answers relative to the view's corner, while drawing uses the coordinates of
    // size.
    tip.offset(size.left, size.top);
    if (handle) {
        const CPoint handleSize = handle->getSize();
        CRect handleRect(tip.x - handleSize.x * 0.5, tip.y - handleSize.y * 0.5, tip.x + handleSize.x * 0.5,
                         tip.y + handleSize.y * 0.5);
        handle->draw(context, handleRect);
        return;
    }
    context->setDrawMode(kAntiAliasing | kNonIntegralMode);
    context->setLineWidth(handleLineWidth);
    context->setLineStyle(CLineStyle(CLineStyle::kLineCapRound));
    context->setFrameColor(colorHandle);
    context->drawLine(size.getCenter(), tip);
}

} // namespace VSTGUI

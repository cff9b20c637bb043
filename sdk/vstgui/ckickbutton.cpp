/*
 * Holds its value at the maximum only while a press is under way and the mouse is inside. Press
 * and move both end in setPressed, which reports changes to the listener, and release and cancel
 * share one path back to the minimum.
 */
#include "sdk/vstgui/ckickbutton.h"

#include "sdk/vstgui/cdrawcontext.h"

namespace VSTGUI {

// Takes the view's height as the height of one image.
CKickButton::CKickButton(const CRect& size, IControlListener* listener, int32 tag, CBitmap* background,
                         const CPoint& offset)
: CKickButton(size, listener, tag, size.getHeight(), background, offset)
{}

CKickButton::CKickButton(const CRect& size, IControlListener* listener, int32 tag, CCoord heightOfOneImage,
                         CBitmap* background, const CPoint& offset)
: CControl(size, listener, tag, background), offset(offset), heightOfOneImage(heightOfOneImage)
{}

void CKickButton::draw(CDrawContext* context)
{
    if (CBitmap* bitmap = getDrawBackground()) {
        CPoint where = offset;
        // The exact comparison works because setPressed assigns getMax itself; values in between
        // show the released image.
        if (value == getMax())
            where.y += heightOfOneImage;
        bitmap->draw(context, size, where);
    }
    setDirty(false);
}

void CKickButton::setPressed(bool pressed)
{
    value = pressed ? getMax() : getMin();
    if (isDirty()) {
        valueChanged();
        invalid();
    }
}

CMouseEventResult CKickButton::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton())
        return kMouseEventNotHandled;
    beginEdit();
    return onMouseMoved(where, buttons);
}

CMouseEventResult CKickButton::onMouseMoved(CPoint& where, const CButtonState&)
{
    // Dragging out releases the button and dragging back in presses it again, all within the same
    // gesture.
    if (isEditing())
        setPressed(size.pointInside(where));
    return kMouseEventHandled;
}

CMouseEventResult CKickButton::onMouseUp(CPoint&, const CButtonState&)
{
    return onMouseCancel();
}

CMouseEventResult CKickButton::onMouseCancel()
{
    if (isEditing()) {
        // The minimum is set before endEdit, so its report still belongs to the gesture. Without
        // an open gesture nothing changes.
        setPressed(false);
        endEdit();
    }
    return kMouseEventHandled;
}

} // namespace VSTGUI

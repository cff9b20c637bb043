/*
 * Implements a button that flips between its minimum and maximum. Left clicks and the space or
 * return key both end in toggle, which changes the value, requests a redraw and notifies the
 * listener inside one edit gesture.
 */
#include "sdk/vstgui/conoffbutton.h"

#include "sdk/vstgui/cdrawcontext.h"

namespace VSTGUI {

COnOffButton::COnOffButton(const CRect& size, IControlListener* listener, int32 tag, CBitmap* background, int32 style)
: CControl(size, listener, tag, background), style(style)
{}

void COnOffButton::draw(CDrawContext* context)
{
    if (CBitmap* bitmap = getDrawBackground()) {
        // A bitmap 40 high is drawn from row 20 when on and from row 0 otherwise.
        const CCoord offset = value == getMax() ? bitmap->getHeight() * 0.5 : 0.;
        bitmap->draw(context, size, CPoint(0, offset));
    }
    setDirty(false);
}

void COnOffButton::toggle()
{
    beginEdit();
    // Anything but the exact maximum counts as off, so an in-between value goes to the maximum.
    value = value == getMax() ? getMin() : getMax();
    invalid();
    valueChanged();
    endEdit();
}

CMouseEventResult COnOffButton::onMouseDown(CPoint&, const CButtonState& buttons)
{
    if (!buttons.isLeftButton())
        return kMouseEventNotHandled;
    toggle();
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

int32 COnOffButton::onKeyDown(VstKeyCode& keyCode)
{
    // Any modifier makes the key unused here, leaving key combinations to others.
    if (keyCode.modifier != 0 || (keyCode.virt != VKEY_SPACE && keyCode.virt != VKEY_RETURN))
        return -1;
    toggle();
    return 1;
}

} // namespace VSTGUI

/*
 * Paints the splash picture and passes left clicks on it to the owning splash screen.
 */
#include "sdk/vstgui/csplashscreenview.h"

#include "sdk/vstgui/cdrawcontext.h"
#include "sdk/vstgui/csplashscreen.h"

namespace VSTGUI {

CSplashScreenView::CSplashScreenView(const CRect& size, CSplashScreen* owner, CBitmap* bitmap, const CPoint& offset)
: CView(size), owner(owner), offset(offset)
{
    setBackground(bitmap);
}

void CSplashScreenView::draw(CDrawContext* context)
{
    if (CBitmap* bitmap = getDrawBackground())
        bitmap->draw(context, size, offset);
    setDirty(false);
}

CMouseEventResult CSplashScreenView::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    // Clicks beside the picture are refused, so they do not take it away.
    if (!buttons.isLeftButton() || !size.pointInside(where))
        return kMouseEventNotHandled;
    // Null after detachOwner; the click is still consumed.
    if (owner)
        owner->splashViewClicked();
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

} // namespace VSTGUI

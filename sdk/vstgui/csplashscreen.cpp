/*
 * Shows a picture over the frame by handing a splash view to it as the modal view, and takes it
 * away again. A click on the picture comes back through splashViewClicked.
 */
#include "sdk/vstgui/csplashscreen.h"

#include "sdk/vstgui/cframe.h"
#include "sdk/vstgui/csplashscreenview.h"

namespace VSTGUI {

CSplashScreen::CSplashScreen(const CRect& size, IControlListener* listener, int32 tag, CBitmap* background,
                             const CRect& toDisplay, const CPoint& offset)
: CControl(size, listener, tag), splashView(owned(new CSplashScreenView(toDisplay, this, background, offset)))
{
    setTransparency(true);
}

// The copy gets its own view, as a view reports to one owner.
CSplashScreen::CSplashScreen(const CSplashScreen& other)
: CControl(other),
  splashView(owned(new CSplashScreenView(other.splashView->getViewSize(), this, other.splashView->getBackground(),
                                         other.splashView->getOffset())))
{}

CSplashScreen::~CSplashScreen()
{
    // Others may still hold the view, so its pointer back to this object is cleared.
    splashView->detachOwner();
}

bool CSplashScreen::isSplashed() const
{
    return splashView->isAttached();
}

void CSplashScreen::draw(CDrawContext*)
{
    setDirty(false);
}

CMouseEventResult CSplashScreen::onMouseDown(CPoint&, const CButtonState& buttons)
{
    if (!buttons.isLeftButton())
        return kMouseEventNotHandled;
    CFrame* frame = getFrame();
    // The value changes only if the frame accepts the view.
    if (frame && frame->setModalView(splashView)) {
        value = getMax();
        valueChanged();
    }
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

void CSplashScreen::unSplash()
{
    value = getMin();
    // Leaves another view's modal state alone.
    if (CFrame* frame = splashView->getFrame(); frame && frame->getModalView() == splashView)
        frame->setModalView(nullptr);
}

void CSplashScreen::splashViewClicked()
{
    // The listener may release this control during valueChanged.
    remember();
    unSplash();
    valueChanged();
    forget();
}

bool CSplashScreen::removed(CView* parent)
{
    unSplash();
    return CControl::removed(parent);
}

} // namespace VSTGUI

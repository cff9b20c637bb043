/*
 * Gives views their default behaviour: joining and leaving a parent, asking for redraws,
 * converting points and declining input events. Attaching stores the parent and frame that redraw
 * requests, focus handling and idle calls rely on, and removal clears them again. A redraw request
 * is handed to the parent, and is dropped if the view is detached, hidden or without a parent.
 */
#include "sdk/vstgui/cview.h"

#include "sdk/vstgui/cdrawcontext.h"
#include "sdk/vstgui/cframe.h"
#include "sdk/vstgui/idleviewupdater.h"

namespace VSTGUI {

uint32 CView::idleRate = 100;

CView::CView(const CRect& size) : size(size), mouseableArea(size) {}

// Parent, frame, attached and dirty state are left at their defaults; the background bitmap is
// shared with the original.
CView::CView(const CView& other)
: CBaseObject(other), size(other.size), mouseableArea(other.mouseableArea), background(other.background),
  alphaValue(other.alphaValue), visible(other.visible), transparent(other.transparent),
  mouseEnabled(other.mouseEnabled), wantsIdleFlag(other.wantsIdleFlag), wantsFocusFlag(other.wantsFocusFlag)
{}

CView::~CView()
{
    // The updater keeps plain pointers, so a view that dies while attached has to leave it here.
    if (attachedFlag && wantsIdleFlag)
        IdleViewUpdater::remove(this);
}

void CView::draw(CDrawContext* context)
{
    if (CBitmap* bitmap = getDrawBackground())
        bitmap->draw(context, size);
    setDirty(false);
}

void CView::drawRect(CDrawContext* context, const CRect&)
{
    draw(context);
}

CMouseEventResult CView::onMouseDown(CPoint&, const CButtonState&)
{
    return kMouseEventNotImplemented;
}

CMouseEventResult CView::onMouseUp(CPoint&, const CButtonState&)
{
    return kMouseEventNotImplemented;
}

CMouseEventResult CView::onMouseMoved(CPoint&, const CButtonState&)
{
    return kMouseEventNotImplemented;
}

CMouseEventResult CView::onMouseCancel()
{
    return kMouseEventNotImplemented;
}

bool CView::onWheel(const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                    const CButtonState& buttons)
{
    return axis == kMouseWheelAxisY && onWheel(where, distance, buttons);
}

bool CView::onWheel(const CPoint&, const float&, const CButtonState&)
{
    return false;
}

int32 CView::onKeyDown(VstKeyCode&)
{
    return -1;
}

int32 CView::onKeyUp(VstKeyCode&)
{
    return -1;
}

bool CView::hitTest(const CPoint& where, const CButtonState&)
{
    return mouseableArea.pointInside(where);
}

void CView::invalid()
{
    invalidRect(size);
    // The redraw is already requested, so the flag is cleared to avoid a second request at the
    // next idle.
    setDirty(false);
}

void CView::invalidRect(const CRect& rect)
{
    if (attachedFlag && visible && parentView)
        parentView->invalidRect(rect);
}

void CView::setVisible(bool state)
{
    if (visible == state)
        return;
    if (state) {
        // The flag must be set first because invalidRect ignores hidden views. Hiding uses the
        // opposite order for the same reason, so the area left behind is repainted.
        visible = true;
        invalid();
        return;
    }
    invalid();
    visible = false;
    if (parentFrame && parentFrame->getFocusView() == this)
        parentFrame->setFocusView(nullptr);
}

void CView::setTransparency(bool state)
{
    if (transparent == state)
        return;
    transparent = state;
    invalid();
}

void CView::setAlphaValue(float alpha)
{
    if (alphaValue == alpha)
        return;
    alphaValue = alpha;
    invalid();
}

void CView::setViewSize(const CRect& rect, bool invalidate)
{
    if (size == rect)
        return;
    // Both the old and the new rectangle need repainting, so the request is made before and after
    // the change. The mouse-sensitive area is not touched here.
    if (invalidate)
        invalid();
    size = rect;
    if (invalidate)
        invalid();
}

void CView::setBackground(CBitmap* bitmap)
{
    background = bitmap;
    setDirty(true);
}

bool CView::attached(CView* parent)
{
    if (attachedFlag)
        return false;
    parentView = parent;
    if (parent)
        parentFrame = parent->getFrame();
    attachedFlag = true;
    if (wantsIdleFlag)
        IdleViewUpdater::add(this);
    return true;
}

bool CView::removed(CView*)
{
    if (!attachedFlag)
        return false;
    if (wantsIdleFlag)
        IdleViewUpdater::remove(this);
    // The frame is told while the view still has its parent and frame pointers.
    if (parentFrame)
        parentFrame->onViewRemoved(this);
    attachedFlag = false;
    parentView = nullptr;
    // A frame is its own parentFrame and keeps that pointer, since attaching with a null parent
    // does not set it.
    if (static_cast<CView*>(parentFrame) != this)
        parentFrame = nullptr;
    return true;
}

CPoint& CView::localToFrame(CPoint& point) const
{
    // Goes outwards from the direct parent and stops before the frame, whose own transform stays
    // out of the result. With untransformed containers at (10,20) inside (100,0), the point (1,2)
    // becomes (11,22) and then (111,22).
    for (auto* container = dynamic_cast<CViewContainer*>(parentView); container;
         container = dynamic_cast<CViewContainer*>(container->getParentView())) {
        if (container == parentFrame)
            break;
        container->toParent(point);
    }
    return point;
}

CPoint& CView::frameToLocal(CPoint& point) const
{
    // The recursion converts through the outermost container first and this parent last, the
    // reverse of localToFrame.
    if (auto* container = dynamic_cast<CViewContainer*>(parentView); container && container != parentFrame) {
        container->frameToLocal(point);
        container->toLocal(point);
    }
    return point;
}

void CView::setWantsIdle(bool state)
{
    if (wantsIdleFlag == state)
        return;
    wantsIdleFlag = state;
    // While detached only the flag is stored; attached does the registration later.
    if (!attachedFlag)
        return;
    if (state)
        IdleViewUpdater::add(this);
    else
        IdleViewUpdater::remove(this);
}

} // namespace VSTGUI

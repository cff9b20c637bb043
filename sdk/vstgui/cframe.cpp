/*
 * Ties a view tree to its platform window. Input and draw requests from the window enter through
 * the platform... methods and go to the modal view, the focus view or the container's ordinary
 * routing, while invalidRect carries redraw requests back out. Zoom lives in the frame's
 * transform, and a size change made through setSize needs the editor's consent. Views that leave
 * the tree are reported to onViewRemoved, which keeps focusView and modalView from pointing at
 * them.
 */
#include "sdk/vstgui/cframe.h"

#include "sdk/vstgui/cdrawcontext.h"

#include <cmath>

namespace VSTGUI {

CFrame::CFrame(const CRect& size, VSTGUIEditorInterface* editor) : CViewContainer(size), editor(editor)
{
    parentFrame = this;
}

// Children leave while the frame is still whole (they report their removal to it).
CFrame::~CFrame()
{
    setModalView(nullptr);
    removeAll();
}

bool CFrame::open(void* parent, PlatformType type, IPlatformFrameConfig* config)
{
    // An open frame refuses a second open; after a failed create platformFrame stays null, so open
    // can be tried again.
    if (platformFrame)
        return false;
    if (!config && editor)
        config = editor->getPlatformFrameConfig();
    platformFrame = IPlatformFrame::create(this, parent, type, config);
    if (!platformFrame)
        return false;
    // The window has to exist by now, because invalidRect drops every request while platformFrame
    // is null.
    attached(nullptr);
    invalid();
    return true;
}

void CFrame::close()
{
    // Modal view and focus are given up while their views are still in the tree, and the window
    // goes last. forget may delete the frame, so nothing may touch a member after it.
    setModalView(nullptr);
    setFocusView(nullptr);
    removeAll();
    if (isAttached())
        removed(nullptr);
    platformFrame = nullptr;
    forget();
}

bool CFrame::setZoom(double zoomFactor)
{
    if (zoomFactor <= 0.)
        return false;
    // Dividing by the old zoom recovers the unzoomed size: 300 wide at zoom 1.5 becomes 200 * 2 =
    // 400 at zoom 2.
    const CCoord width = std::round(getWidth() / zoom * zoomFactor);
    const CCoord height = std::round(getHeight() / zoom * zoomFactor);
    if (!setSize(width, height))
        return false;
    // Stored only once setSize has succeeded, so an editor's refusal leaves the old zoom and
    // transform in force.
    zoom = zoomFactor;
    setTransform(CGraphicsTransform().scale(zoom, zoom));
    invalid();
    return true;
}

bool CFrame::setSize(CCoord width, CCoord height)
{
    // An unchanged size counts as success and does not reach the editor.
    if (width == getWidth() && height == getHeight())
        return true;
    CRect newSize = size;
    newSize.setWidth(width).setHeight(height);
    if (editor && !editor->beforeSizeChange(newSize, size))
        return false;
    setViewSize(newSize);
    return true;
}

// Resizes frame and window without asking the editor; setSize is the path that asks.
void CFrame::setViewSize(const CRect& rect, bool invalidate)
{
    CViewContainer::setViewSize(rect, invalidate);
    if (platformFrame)
        platformFrame->setSize(rect);
}

void CFrame::idle()
{
    if (isAttached())
        invalidateDirtyViews();
}

void CFrame::setFocusView(CView* view)
{
    if (view == focusView)
        return;
    CView* old = focusView;
    // Set before the old view is told, so code run by looseFocus already sees the new focus. If
    // that code moves the focus again, the check below keeps the outdated view from taking it.
    focusView = view;
    if (old)
        old->looseFocus();
    if (focusView && focusView == view)
        focusView->takeFocus();
}

bool CFrame::setModalView(CView* view)
{
    if (view == modalView)
        return true;
    // One modal view cannot replace another directly; the first must be taken away with nullptr.
    if (view && modalView)
        return false;
    // modalView is not reset here: onViewRemoved does that when the removal is reported.
    if (modalView)
        removeView(modalView);
    if (!view)
        return true;
    modalView = view;
    view->remember();
    addView(view);
    return true;
}

void CFrame::setBitmapInterpolationQuality(BitmapInterpolationQuality quality)
{
    if (interpolationQuality == quality)
        return;
    interpolationQuality = quality;
    invalid();
}

int32 CFrame::getKnobMode() const
{
    const int32 mode = editor ? editor->getKnobMode() : -1;
    // Both a missing editor and an editor's answer of -1 select the circular mode.
    return mode == -1 ? kCircularMode : mode;
}

void CFrame::beginEdit(int32 tag)
{
    if (editor)
        editor->beginEdit(tag);
}

void CFrame::endEdit(int32 tag)
{
    if (editor)
        editor->endEdit(tag);
}

// Needs a focus view; the caller checks for one first.
bool CFrame::focusViewContains(const CPoint& framePoint) const
{
    CPoint local = framePoint;
    focusView->frameToLocal(local);
    return focusView->getViewSize().pointInside(local);
}

CMouseEventResult CFrame::platformOnMouseDown(CPoint& where, const CButtonState& buttons)
{
    // A handler may close the frame and drop its reference; this extra one keeps the object alive
    // until the method is done.
    remember();
    CPoint framePoint = where;
    toLocal(framePoint);
    // A click outside the focus view takes its focus away before the click is delivered, except
    // while a modal view is up.
    if (focusView && !modalView && !focusViewContains(framePoint))
        setFocusView(nullptr);
    CMouseEventResult result;
    if (modalView) {
        result = modalView->onMouseDown(framePoint, buttons);
        // Checked again because the handler may have removed the modal view. Once it is the
        // mouseDownView, moves take the ordinary route below instead of the modal shortcut.
        if (result == kMouseEventHandled && modalView)
            mouseDownView = modalView;
    } else {
        result = onMouseDown(where, buttons);
    }
    forget();
    return result;
}

CMouseEventResult CFrame::platformOnMouseMoved(CPoint& where, const CButtonState& buttons)
{
    if (modalView && !mouseDownView) {
        CPoint framePoint = where;
        toLocal(framePoint);
        return modalView->onMouseMoved(framePoint, buttons);
    }
    return onMouseMoved(where, buttons);
}

CMouseEventResult CFrame::platformOnMouseUp(CPoint& where, const CButtonState& buttons)
{
    remember();
    const CMouseEventResult result = onMouseUp(where, buttons);
    forget();
    return result;
}

bool CFrame::platformOnMouseWheel(const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                                  const CButtonState& buttons)
{
    // The wheel is reported as unhandled while a modal view is up, and the views beneath do not
    // get it either.
    if (modalView)
        return false;
    return onWheel(where, axis, distance, buttons);
}

bool CFrame::platformOnKeyDown(VstKeyCode& keyCode)
{
    // A modal view takes the keys even when another view has the focus; only a result of 1 counts
    // as handled.
    CView* target = modalView ? modalView.get() : focusView;
    return target && target->onKeyDown(keyCode) == 1;
}

bool CFrame::platformOnKeyUp(VstKeyCode& keyCode)
{
    CView* target = modalView ? modalView.get() : focusView;
    return target && target->onKeyUp(keyCode) == 1;
}

void CFrame::platformDrawRect(CDrawContext* context, const CRect& windowRect)
{
    context->setBitmapInterpolationQuality(interpolationQuality);
    drawRect(context, windowRect);
}

// Climbs from the focus view towards the frame, so it is true for the focus view itself and for
// each container around it.
bool CFrame::isInFocusChain(CView* view) const
{
    for (CView* current = focusView; current && current != this; current = current->getParentView()) {
        if (current == view)
            return true;
    }
    return false;
}

void CFrame::onViewRemoved(CView* view)
{
    // Removing a container must also clear the focus of a view nested inside it.
    if (focusView && isInFocusChain(view))
        setFocusView(nullptr);
    if (view == modalView)
        modalView = nullptr;
}

void CFrame::invalidRect(const CRect& rect)
{
    if (!platformFrame || !isVisible())
        return;
    CRect windowRect = rect;
    // Converted to window pixels and clipped to the frame; a rectangle wholly outside ends up
    // empty and is not sent.
    toParent(windowRect).bound(size);
    if (!windowRect.isEmpty())
        platformFrame->invalidRect(windowRect);
}

} // namespace VSTGUI

/*
 * Manages an ordered list of child views and passes drawing, mouse events and attachment down to
 * them, while redraw requests travel up. Points and rectangles are converted at each container, so
 * a child sees only its parent's coordinate system. Drawing runs from the first child to the last
 * and hit testing from the last to the first, so the topmost child gets a click first. The child
 * that handles a mouse-down is remembered and receives the following moves and the release until
 * tracking ends.
 */
#include "sdk/vstgui/cviewcontainer.h"

#include "sdk/vstgui/cdrawcontext.h"

#include <algorithm>

namespace VSTGUI {

CViewContainer::CViewContainer(const CRect& size) : CView(size) {}

CViewContainer::CViewContainer(const CViewContainer& other)
: CView(other), backgroundColor(other.backgroundColor), transform(other.transform)
{
    // The copied children stay detached until the new container is attached; a copy that is no
    // CView is not added.
    for (CView* child : other.children) {
        if (auto* copy = dynamic_cast<CView*>(child->newCopy()))
            children.push_back(copy);
    }
}

CViewContainer::~CViewContainer()
{
    // Drops the container's reference to each child still in the list.
    removeAll();
}

bool CViewContainer::addView(CView* view)
{
    return addView(view, nullptr);
}

bool CViewContainer::addView(CView* view, CView* before)
{
    // On false the container has not taken over the reference, so it remains the caller's.
    if (!view || isChild(view))
        return false;
    // A null or unknown view is not found, which gives the end position and so the top of the
    // stack.
    auto position = std::find(children.begin(), children.end(), before);
    children.insert(position, view);
    if (isAttached())
        view->attached(this);
    view->invalid();
    return true;
}

bool CViewContainer::removeView(CView* view, bool withForget)
{
    auto found = std::find(children.begin(), children.end(), view);
    if (found == children.end())
        return false;
    // The redraw must be requested while the child still has its parent, otherwise the request
    // goes nowhere.
    view->invalid();
    children.erase(found);
    // This pointer holds no reference, so it must not outlast the child's place in the list.
    if (mouseDownView == view)
        mouseDownView = nullptr;
    if (view->isAttached())
        view->removed(this);
    if (withForget)
        view->forget();
    return true;
}

bool CViewContainer::removeAll(bool withForget)
{
    while (!children.empty())
        removeView(children.back(), withForget);
    return true;
}

bool CViewContainer::isChild(CView* view, bool deep) const
{
    for (CView* child : children) {
        if (child == view)
            return true;
        if (deep) {
            if (auto* container = dynamic_cast<CViewContainer*>(child); container && container->isChild(view, true))
                return true;
        }
    }
    return false;
}

void CViewContainer::setBackgroundColor(const CColor& color)
{
    if (backgroundColor == color)
        return;
    backgroundColor = color;
    setDirty(true);
}

void CViewContainer::setTransform(const CGraphicsTransform& newTransform)
{
    transform = newTransform;
}

CPoint& CViewContainer::toLocal(CPoint& point) const
{
    // Undoes toParent step by step in reverse order. For a container at (10,20) with a scale of 2,
    // the point (30,60) becomes (20,40) and then (10,20).
    point.offset(-size.left, -size.top);
    return transform.inverse().transform(point);
}

CPoint& CViewContainer::toParent(CPoint& point) const
{
    transform.transform(point);
    return point.offset(size.left, size.top);
}

CRect& CViewContainer::toParent(CRect& rect) const
{
    transform.transform(rect);
    return rect.offset(size.left, size.top);
}

CRect CViewContainer::getLocalBounds() const
{
    // With a scale of 2, a container of 200 by 100 covers 100 by 50 in its children's coordinates.
    CRect bounds(0, 0, getWidth(), getHeight());
    return transform.inverse().transform(bounds);
}

void CViewContainer::invalidateDirtyViews()
{
    forEachChild([](CView* child) {
        if (auto* container = dynamic_cast<CViewContainer*>(child)) {
            // Asks for the container's own flag only, because the override also reports dirty
            // children and would cause the whole container to be redrawn for one of them.
            if (container->CView::isDirty())
                container->invalid();
            else
                container->invalidateDirtyViews();
        } else if (child->isDirty()) {
            child->invalid();
        }
    });
}

void CViewContainer::draw(CDrawContext* context)
{
    drawRect(context, size);
}

void CViewContainer::drawRect(CDrawContext* context, const CRect& updateRect)
{
    context->saveGlobalState();
    CRect clip;
    context->getClipRect(clip);
    clip.bound(updateRect).bound(size);
    context->setClipRect(clip);
    {
        CGraphicsTransform offset;
        offset.translate(size.left, size.top);
        CDrawContext::Transform scoped(*context, offset * transform);
        CRect localUpdate;
        // The clip is read again under the transform to get the update area in the children's
        // coordinates, in which checkUpdate compares it.
        context->getClipRect(localUpdate);
        drawBackgroundRect(context, getLocalBounds());
        for (CView* child : children) {
            if (!child->isVisible() || !child->checkUpdate(localUpdate))
                continue;
            // Each child's clip starts from the full update area, not from the previous child's
            // clip, and keeps the child from painting outside its rectangle.
            CRect childClip = child->getViewSize();
            childClip.bound(localUpdate);
            context->setClipRect(childClip);
            child->drawRect(context, childClip);
        }
    }
    context->restoreGlobalState();
    CView::setDirty(false);
}

void CViewContainer::drawBackgroundRect(CDrawContext* context, const CRect& rect)
{
    if (CBitmap* bitmap = getDrawBackground()) {
        bitmap->draw(context, rect);
    } else if (!getTransparency()) {
        context->setDrawMode(kAliasing);
        context->setFillColor(backgroundColor);
        context->drawRect(rect, kDrawFilled);
    }
}

CView* CViewContainer::mouseTargetAt(const CPoint& where, const CButtonState& buttons, size_t below) const
{
    // Tests before it decrements, so the unsigned index cannot wrap: a limit of 3 visits 2, 1 and
    // 0, and a limit of 0 visits nothing.
    for (size_t i = std::min(below, children.size()); i-- > 0;) {
        CView* child = children[i];
        if (child->isVisible() && child->getMouseEnabled() && child->hitTest(where, buttons))
            return child;
    }
    return nullptr;
}

CMouseEventResult CViewContainer::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    CPoint local = where;
    toLocal(local);
    // A view that does not handle the click passes it on only when it is transparent.
    for (size_t below = children.size(); CView* child = mouseTargetAt(local, buttons, below);) {
        // Each child gets a fresh copy because the handler may change the point.
        CPoint childWhere = local;
        // The handler may remove the child (closing the frame removes every view).
        const SharedPointer<CView> alive(child);
        const CMouseEventResult result = child->onMouseDown(childWhere, buttons);
        if (result != kMouseEventNotHandled && result != kMouseEventNotImplemented) {
            // Other handled results end the search without tracking, and a child that was removed
            // by its own handler is not remembered.
            if (result == kMouseEventHandled && child->getParentView() == this)
                mouseDownView = child;
            return result;
        }
        if (child->getParentView() != this)
            return result;
        if (!child->getTransparency())
            return result;
        // The position is looked up again since the handler may have changed the list. A child now
        // at index 2 makes the search go on with 1 and 0.
        below = static_cast<size_t>(std::find(children.begin(), children.end(), child) - children.begin());
    }
    return kMouseEventNotHandled;
}

CMouseEventResult CViewContainer::onMouseUp(CPoint& where, const CButtonState& buttons)
{
    // Tracking ends before the handler runs, so whatever it does cannot leave a stale target
    // behind.
    CView* target = std::exchange(mouseDownView, nullptr);
    if (!target)
        return kMouseEventNotHandled;
    CPoint local = where;
    toLocal(local);
    const SharedPointer<CView> alive(target);
    return target->onMouseUp(local, buttons);
}

CMouseEventResult CViewContainer::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    if (!mouseDownView)
        return kMouseEventNotHandled;
    CPoint local = where;
    toLocal(local);
    const SharedPointer<CView> target(mouseDownView);
    const CMouseEventResult result = target->onMouseMoved(local, buttons);
    // After either result the child gets no more moves and no release for this click.
    if (result == kMouseMoveEventHandledButDontNeedMoreEvents || result == kMouseEventNotHandled)
        mouseDownView = nullptr;
    return result;
}

CMouseEventResult CViewContainer::onMouseCancel()
{
    CView* target = std::exchange(mouseDownView, nullptr);
    return target ? target->onMouseCancel() : kMouseEventNotHandled;
}

bool CViewContainer::onWheel(const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                             const CButtonState& buttons)
{
    CPoint local = where;
    toLocal(local);
    // Only the topmost accepting child is asked; if it declines the step, views beneath it are not
    // tried.
    CView* target = mouseTargetAt(local, buttons, children.size());
    return target && target->onWheel(local, axis, distance, buttons);
}

void CViewContainer::invalid()
{
    // invalidRect takes the children's coordinates here, so the local bounds are passed and not
    // the view size.
    invalidRect(getLocalBounds());
    CView::setDirty(false);
}

void CViewContainer::invalidRect(const CRect& rect)
{
    if (!isAttached() || !isVisible() || !getParentView())
        return;
    CRect parentRect = rect;
    // Parts of a child outside the container are cut off, and a request with nothing left does not
    // travel further up.
    toParent(parentRect).bound(size);
    if (!parentRect.isEmpty())
        getParentView()->invalidRect(parentRect);
}

bool CViewContainer::isDirty() const
{
    if (CView::isDirty())
        return true;
    return std::any_of(children.begin(), children.end(),
                       [](CView* child) { return child->isVisible() && child->isDirty(); });
}

bool CViewContainer::attached(CView* parent)
{
    if (!CView::attached(parent))
        return false;
    // The container must be attached first, because each child takes its frame from its parent.
    forEachChild([this](CView* child) { child->attached(this); });
    return true;
}

bool CViewContainer::removed(CView* parent)
{
    if (!isAttached())
        return false;
    // Children leave while the container still has its own parent and frame.
    forEachChild([this](CView* child) { child->removed(this); });
    return CView::removed(parent);
}

} // namespace VSTGUI

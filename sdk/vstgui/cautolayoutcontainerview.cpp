/*
 * Lays out the children again after the base container has accepted a change. A refused attach,
 * add or remove returns false without a layout.
 */
#include "sdk/vstgui/cautolayoutcontainerview.h"

namespace VSTGUI {

bool CAutoLayoutContainerView::attached(CView* parent)
{
    if (!CViewContainer::attached(parent))
        return false;
    // Children added before attachment were not laid out then, so this first pass places them all.
    layoutViews();
    return true;
}

void CAutoLayoutContainerView::setViewSize(const CRect& rect, bool invalidate)
{
    CViewContainer::setViewSize(rect, invalidate);
    if (isAttached())
        layoutViews();
}

bool CAutoLayoutContainerView::addView(CView* view, CView* before)
{
    if (!CViewContainer::addView(view, before))
        return false;
    if (isAttached())
        layoutViews();
    return true;
}

bool CAutoLayoutContainerView::removeView(CView* view, bool withForget)
{
    if (!CViewContainer::removeView(view, withForget))
        return false;
    if (isAttached())
        layoutViews();
    return true;
}

} // namespace VSTGUI

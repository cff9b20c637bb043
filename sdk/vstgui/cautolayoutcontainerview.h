#pragma once

#include "sdk/vstgui/cviewcontainer.h"

namespace VSTGUI {

// A container that places its children itself: layoutViews runs when the container is attached,
// when it gains or loses a child while attached and when its size changes while attached.
class CAutoLayoutContainerView : public CViewContainer
{
public:
    explicit CAutoLayoutContainerView(const CRect& size) : CViewContainer(size) {}

    // Places the children.
    virtual void layoutViews() {}

    bool attached(CView* parent) override;
    void setViewSize(const CRect& rect, bool invalidate = true) override;
    bool addView(CView* view, CView* before) override;
    using CViewContainer::addView;
    bool removeView(CView* view, bool withForget = true) override;
    CBaseObject* newCopy() const override { return new CAutoLayoutContainerView(*this); }
};

} // namespace VSTGUI

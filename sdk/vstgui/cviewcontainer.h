#pragma once

#include "sdk/vstgui/ccolor.h"
#include "sdk/vstgui/cgraphicstransform.h"
#include "sdk/vstgui/cview.h"

#include <vector>

namespace VSTGUI {

// A view holding child views in drawing order (the last on top). Children's rectangles are
// relative to the container's top-left corner, then passed through the container's transform.
class CViewContainer : public CView
{
public:
    explicit CViewContainer(const CRect& size);
    // Copies the children too.
    CViewContainer(const CViewContainer& other);
    ~CViewContainer() override;

    // Adds a view on top; the container takes over the caller's reference.
    virtual bool addView(CView* view);
    // Adds a view below another child (on top when before is no child).
    virtual bool addView(CView* view, CView* before);
    // Takes a child out; withForget drops the container's reference.
    virtual bool removeView(CView* view, bool withForget = true);
    virtual bool removeAll(bool withForget = true);
    bool isChild(CView* view, bool deep = false) const;
    uint32 getNbViews() const { return static_cast<uint32>(children.size()); }
    CView* getView(uint32 index) const { return index < children.size() ? children[index] : nullptr; }
    bool hasChildren() const { return !children.empty(); }

    // Collects the children of a class (with deep, also those of nested containers) in order.
    template <class ViewClass, class ContainerClass = std::vector<ViewClass*>>
    uint32 getChildViewsOfType(ContainerClass& result, bool deep = false) const
    {
        for (CView* child : children) {
            if (auto* match = dynamic_cast<ViewClass*>(child))
                result.push_back(match);
            if (deep) {
                if (auto* container = dynamic_cast<CViewContainer*>(child))
                    container->template getChildViewsOfType<ViewClass, ContainerClass>(result, true);
            }
        }
        return static_cast<uint32>(result.size());
    }
    template <class Proc>
    void forEachChild(Proc proc) const
    {
        const std::vector<CView*> current = children;
        for (CView* child : current)
            proc(child);
    }

    virtual void setBackgroundColor(const CColor& color);
    CColor getBackgroundColor() const { return backgroundColor; }
    void setTransform(const CGraphicsTransform& newTransform);
    const CGraphicsTransform& getTransform() const { return transform; }
    // Parent coordinates to the children's coordinates and back.
    CPoint& toLocal(CPoint& point) const;
    CPoint& toParent(CPoint& point) const;
    CRect& toParent(CRect& rect) const;
    // The container's own area in the children's coordinates.
    CRect getLocalBounds() const;
    // Redraws every dirty view below this container.
    void invalidateDirtyViews();

    // CView
    void draw(CDrawContext* context) override;
    void drawRect(CDrawContext* context, const CRect& updateRect) override;
    // Paints the background into rect (children's coordinates): the bitmap, else the colour.
    virtual void drawBackgroundRect(CDrawContext* context, const CRect& rect);
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseCancel() override;
    bool onWheel(const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                 const CButtonState& buttons) override;
    void invalid() override;
    // Takes a rectangle in the children's coordinates.
    void invalidRect(const CRect& rect) override;
    bool isDirty() const override;
    bool attached(CView* parent) override;
    bool removed(CView* parent) override;
    CBaseObject* newCopy() const override { return new CViewContainer(*this); }

protected:
    // The child under a point in the children's coordinates that takes clicks, or null.
    CView* mouseTargetAt(const CPoint& where, const CButtonState& buttons, size_t below) const;

    // The child that received the mouse-down and gets the moves and the release.
    CView* mouseDownView {nullptr};

private:
    std::vector<CView*> children;
    CColor backgroundColor {kBlackCColor};
    CGraphicsTransform transform;
};

} // namespace VSTGUI

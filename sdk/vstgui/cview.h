#pragma once

#include "sdk/vstgui/cbaseobject.h"
#include "sdk/vstgui/cbitmap.h"
#include "sdk/vstgui/cbuttonstate.h"
#include "sdk/vstgui/crect.h"
#include "sdk/vstgui/sharedpointer.h"
#include "sdk/vstgui/vstkeycode.h"

namespace VSTGUI {

// A rectangle of the editor that draws itself and may take mouse and key events. Its rectangle
// (the view size) and its mouse-sensitive area are in the coordinates of its parent container.
class CView : public CBaseObject
{
public:
    // Period of the idle calls for views that want them, in milliseconds.
    static uint32 idleRate;

    explicit CView(const CRect& size);
    // A copy is detached and has no parent.
    CView(const CView& other);
    ~CView() override;
    CView& operator=(const CView&) = delete;

    // Drawing: draw paints the whole view; drawRect paints the part in updateRect.
    virtual void draw(CDrawContext* context);
    virtual void drawRect(CDrawContext* context, const CRect& updateRect);
    virtual bool checkUpdate(const CRect& updateRect) const { return updateRect.rectOverlap(size); }

    // Mouse and keyboard, positions in the parent's coordinates.
    virtual CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons);
    virtual CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons);
    virtual CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons);
    virtual CMouseEventResult onMouseCancel();
    // A wheel step; the default passes vertical steps to the axis-less form.
    virtual bool onWheel(const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                         const CButtonState& buttons);
    virtual bool onWheel(const CPoint& where, const float& distance, const CButtonState& buttons);
    // 1 when the key was handled, -1 otherwise.
    virtual int32 onKeyDown(VstKeyCode& keyCode);
    virtual int32 onKeyUp(VstKeyCode& keyCode);
    // True when the view takes a click at that point (inside its mouse-sensitive area).
    virtual bool hitTest(const CPoint& where, const CButtonState& buttons = -1);

    // Redrawing: dirty views are redrawn at the frame's next idle; invalid redraws soon.
    virtual void setDirty(bool state = true) { dirty = state; }
    virtual bool isDirty() const { return dirty; }
    virtual void invalid();
    // Asks for redrawing a rectangle in the parent's coordinates.
    virtual void invalidRect(const CRect& rect);

    virtual void setVisible(bool state);
    bool isVisible() const { return visible; }
    virtual void setTransparency(bool state);
    bool getTransparency() const { return transparent; }
    virtual void setMouseEnabled(bool state) { mouseEnabled = state; }
    bool getMouseEnabled() const { return mouseEnabled; }
    virtual void setAlphaValue(float alpha);
    float getAlphaValue() const { return alphaValue; }

    virtual void setViewSize(const CRect& rect, bool invalidate = true);
    const CRect& getViewSize() const { return size; }
    CCoord getWidth() const { return size.getWidth(); }
    CCoord getHeight() const { return size.getHeight(); }
    virtual void setMouseableArea(const CRect& rect) { mouseableArea = rect; }
    const CRect& getMouseableArea() const { return mouseableArea; }
    CRect& getMouseableArea(CRect& rect) const { return rect = mouseableArea; }

    virtual void setBackground(CBitmap* bitmap);
    CBitmap* getBackground() const { return background; }
    // The bitmap that draw uses.
    CBitmap* getDrawBackground() const { return background; }

    // The view joins or leaves a parent container (for a frame: itself, with a null parent).
    virtual bool attached(CView* parent);
    virtual bool removed(CView* parent);
    bool isAttached() const { return attachedFlag; }
    CView* getParentView() const { return parentView; }
    CFrame* getFrame() const { return parentFrame; }
    // Converts between this view's parent coordinates and the frame's unzoomed coordinates.
    CPoint& localToFrame(CPoint& point) const;
    CPoint& frameToLocal(CPoint& point) const;

    // Idle calls every idleRate milliseconds while attached, for views that want them.
    virtual void onIdle() {}
    void setWantsIdle(bool state);
    bool wantsIdle() const { return wantsIdleFlag; }

    // Keyboard focus, given by the frame.
    virtual void takeFocus() {}
    virtual void looseFocus() {}
    void setWantsFocus(bool state) { wantsFocusFlag = state; }
    bool wantsFocus() const { return wantsFocusFlag; }

    CBaseObject* newCopy() const override { return new CView(*this); }

protected:
    CRect size;
    CRect mouseableArea;
    CFrame* parentFrame {nullptr};

private:
    CView* parentView {nullptr};
    SharedPointer<CBitmap> background;
    float alphaValue {1.f};
    bool visible {true};
    bool transparent {false};
    bool mouseEnabled {true};
    bool dirty {false};
    bool wantsIdleFlag {false};
    bool wantsFocusFlag {false};
    bool attachedFlag {false};
};

} // namespace VSTGUI

#pragma once

#include "sdk/vstgui/ccolor.h"
#include "sdk/vstgui/cknobbase.h"

namespace VSTGUI {

// A knob drawn as a background bitmap with a handle: the handle bitmap, or a line from the
// centre towards the value's angle in the handle colour.
class CKnob : public CKnobBase
{
public:
    CKnob(const CRect& size, IControlListener* listener, int32 tag, CBitmap* background, CBitmap* handle,
          const CPoint& offset = CPoint(0, 0));
    CKnob(const CKnob& other) = default;

    virtual void setHandleBitmap(CBitmap* bitmap)
    {
        handle = bitmap;
        setDirty();
    }
    CBitmap* getHandleBitmap() const { return handle; }
    virtual void setColorHandle(const CColor& color)
    {
        colorHandle = color;
        setDirty();
    }
    CColor getColorHandle() const { return colorHandle; }
    virtual void setHandleLineWidth(CCoord width)
    {
        handleLineWidth = width;
        setDirty();
    }
    CCoord getHandleLineWidth() const { return handleLineWidth; }
    // Distance of the handle from the view's edge.
    virtual void setInsetValue(CCoord inset)
    {
        insetValue = inset;
        setDirty();
    }
    CCoord getInsetValue() const { return insetValue; }

    void draw(CDrawContext* context) override;
    CBaseObject* newCopy() const override { return new CKnob(*this); }

private:
    void drawHandle(CDrawContext* context);

    SharedPointer<CBitmap> handle;
    CPoint offset;
    CColor colorHandle {kWhiteCColor};
    CCoord handleLineWidth {1.};
    CCoord insetValue {3.};
};

} // namespace VSTGUI

#pragma once

#include "sdk/vstgui/cknobbase.h"
#include "sdk/vstgui/imultibitmapcontrol.h"

namespace VSTGUI {

// A knob drawn from a filmstrip: the image of the value's position among the sub-images.
class CAnimKnob : public CKnobBase, public IMultiBitmapControl
{
public:
    // Sub-images one view high; the filmstrip is always read from its top, so the offset of
    // this form only mirrors the other controls' constructors.
    CAnimKnob(const CRect& size, IControlListener* listener, int32 tag, CBitmap* background,
              const CPoint& offset = CPoint(0, 0));
    CAnimKnob(const CRect& size, IControlListener* listener, int32 tag, int32 subPixmaps, CCoord heightOfOneImage,
              CBitmap* background, const CPoint& offset = CPoint(0, 0));

    // With the inverse flag the filmstrip runs from the last image at the minimum to the first.
    virtual void setInverseBitmap(bool state)
    {
        inverseBitmap = state;
        setDirty();
    }
    bool getInverseBitmap() const { return inverseBitmap; }

    void setBackground(CBitmap* background) override;
    void draw(CDrawContext* context) override;
    CBaseObject* newCopy() const override { return new CAnimKnob(*this); }

private:
    bool inverseBitmap {false};
};

} // namespace VSTGUI

#pragma once

#include "sdk/vstgui/ccontrol.h"
#include "sdk/vstgui/imultibitmapcontrol.h"

namespace VSTGUI {

// A switch of as many positions as sub-images, laid out side by side: a click or drag at a
// horizontal position selects the position under it; the filmstrip shows the current one.
class CHorizontalSwitch : public CControl, public IMultiBitmapControl
{
public:
    // Sub-images one view high.
    CHorizontalSwitch(const CRect& size, IControlListener* listener, int32 tag, CBitmap* background,
                      const CPoint& offset = CPoint(0, 0));
    // The positions are the sub-images; iMaxPositions is accepted for the classic signature.
    CHorizontalSwitch(const CRect& size, IControlListener* listener, int32 tag, int32 subPixmaps,
                      CCoord heightOfOneImage, int32 iMaxPositions, CBitmap* background,
                      const CPoint& offset = CPoint(0, 0));

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    CBaseObject* newCopy() const override { return new CHorizontalSwitch(*this); }

protected:
    // The index of the position shown for the current value.
    int32 currentPosition() const;

private:
    CPoint offset;
};

} // namespace VSTGUI

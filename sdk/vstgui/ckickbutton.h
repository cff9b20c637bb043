#pragma once

#include "sdk/vstgui/ccontrol.h"

namespace VSTGUI {

// A momentary button: the maximum while pressed with the mouse inside it, the minimum otherwise.
// The bitmap holds the released image on top and the pressed image one image height below.
class CKickButton : public CControl
{
public:
    CKickButton(const CRect& size, IControlListener* listener, int32 tag, CBitmap* background,
                const CPoint& offset = CPoint(0, 0));
    CKickButton(const CRect& size, IControlListener* listener, int32 tag, CCoord heightOfOneImage, CBitmap* background,
                const CPoint& offset = CPoint(0, 0));

    CCoord getHeightOfOneImage() const { return heightOfOneImage; }
    virtual void setHeightOfOneImage(CCoord height) { heightOfOneImage = height; }

    void draw(CDrawContext* context) override;
    // The press reports the maximum, the release the minimum, within one edit gesture.
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseCancel() override;
    CBaseObject* newCopy() const override { return new CKickButton(*this); }

private:
    void setPressed(bool pressed);

    CPoint offset;
    CCoord heightOfOneImage;
};

} // namespace VSTGUI

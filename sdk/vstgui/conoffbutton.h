#pragma once

#include "sdk/vstgui/ccontrol.h"

namespace VSTGUI {

// A two-state button; its bitmap holds the off state in the upper half and the on state (the
// maximum) in the lower half. A left click toggles it as one edit gesture.
class COnOffButton : public CControl
{
public:
    // Styles; either way the listener hears the new value within the click's edit gesture.
    enum Style
    {
        kPreListenerUpdate = 1 << 0,
        kPostListenerUpdate = 1 << 1
    };

    COnOffButton(const CRect& size, IControlListener* listener = nullptr, int32 tag = -1, CBitmap* background = nullptr,
                 int32 style = kPreListenerUpdate);

    int32 getStyle() const { return style; }
    virtual void setStyle(int32 newStyle) { style = newStyle; }

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    // Space or return toggles the button too.
    int32 onKeyDown(VstKeyCode& keyCode) override;
    CBaseObject* newCopy() const override { return new COnOffButton(*this); }

private:
    void toggle();

    int32 style;
};

} // namespace VSTGUI

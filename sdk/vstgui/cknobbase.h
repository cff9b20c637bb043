#pragma once

#include "sdk/vstgui/ccontrol.h"

namespace VSTGUI {

// The value handling of knobs. In the circular mode the value follows the angle of the mouse
// around the centre, from the start angle over the range angle (radians, clockwise on screen
// from the x axis); in the linear mode it follows the mouse travel, the knob range in pixels for
// the full range, multiplied by the zoom factor while the fine-adjustment modifier is held.
class CKnobBase : public CControl
{
public:
    CKnobBase(const CRect& size, IControlListener* listener, int32 tag, CBitmap* background);

    virtual void setStartAngle(float angle) { startAngle = angle; }
    virtual float getStartAngle() const { return startAngle; }
    virtual void setRangeAngle(float angle) { rangeAngle = angle; }
    virtual float getRangeAngle() const { return rangeAngle; }
    virtual void setZoomFactor(float factor) { zoomFactor = factor; }
    virtual float getZoomFactor() const { return zoomFactor; }
    // Pixels of mouse travel for the full range in the linear mode (200 by default).
    virtual void setKnobRange(float range) { knobRange = range; }
    virtual float getKnobRange() const { return knobRange; }

    // The value at a point given relative to the view's top-left corner.
    virtual float valueFromPoint(CPoint& point) const;
    // The point on the circle of the given radius at the angle of the current value, relative to
    // the view's top-left corner.
    virtual void valueToPoint(CPoint& point, CCoord radius) const;

    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseCancel() override;
    // A wheel step on either axis changes the normalised value by the wheel increment times the
    // distance, a tenth of that with the fine-adjustment modifier.
    bool onWheel(const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                 const CButtonState& buttons) override;
    // The arrow keys step like the wheel; escape during a drag restores the value of its start.
    int32 onKeyDown(VstKeyCode& keyCode) override;

protected:
    float startAngle;
    float rangeAngle;
    float zoomFactor {1.5f};
    float knobRange {200.f};

private:
    struct MouseState
    {
        CPoint firstPoint;
        CPoint lastPoint;
        float startValue {0.f};
        float entryValue {0.f};
        float range {0.f};
        float coef {0.f};
        CButtonState buttons;
        bool linear {false};
    };

    void applyValue();
    void stepValue(float steps, bool fine);

    MouseState mouseState;
};

} // namespace VSTGUI

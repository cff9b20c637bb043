/*
 * Turns mouse drags, wheel steps and keys into changes of a knob's value. Mouse down opens an edit
 * gesture, fixes the drag mode and records the start in mouseState; moves compute the value from
 * that record, and mouse up or a cancel closes the gesture. Wheel and arrow keys bypass the drag
 * state and go through stepValue, which makes a complete gesture of each effective step.
 */
#include "sdk/vstgui/cknobbase.h"

#include "sdk/vstgui/cframe.h"

#include <cmath>

namespace VSTGUI {
namespace {
constexpr double kPi = 3.14159265358979323846;
}

// The defaults start at 135 degrees, at the lower left since y grows downwards, and sweep 270
// degrees over the top to the lower right, leaving a gap of 90 degrees at the bottom.
CKnobBase::CKnobBase(const CRect& size, IControlListener* listener, int32 tag, CBitmap* background)
: CControl(size, listener, tag, background), startAngle(static_cast<float>(kPi * 0.75)),
  rangeAngle(static_cast<float>(kPi * 1.5))
{}

float CKnobBase::valueFromPoint(CPoint& point) const
{
    // The angle from the middle of the range, so that the dead zone outside the range splits at
    // its middle: points past the end give the maximum, points before the start the minimum.
    const double halfRange = rangeAngle * 0.5;
    const double dx = point.x - getWidth() * 0.5;
    const double dy = point.y - getHeight() * 0.5;
    // With the default angles, a point straight above the centre has atan2 = -pi/2; subtracting
    // 1.5 pi gives -2 pi, which wraps to 0, the middle of the range, so the result is halfway
    // between minimum and maximum.
    double alpha = std::atan2(dy, dx) - (startAngle + halfRange);
    while (alpha >= kPi)
        alpha -= 2. * kPi;
    while (alpha < -kPi)
        alpha += 2. * kPi;
    if (alpha > halfRange)
        return getMax();
    if (alpha < -halfRange)
        return getMin();
    return getMin() + static_cast<float>((alpha + halfRange) / rangeAngle) * getRange();
}

void CKnobBase::valueToPoint(CPoint& point, CCoord radius) const
{
    // The inverse of valueFromPoint: a normalised value of 0.5 gives 1.5 pi with the default
    // angles, which is straight up.
    const double alpha = startAngle + getValueNormalized() * rangeAngle;
    point.x = getWidth() * 0.5 + std::cos(alpha) * radius;
    point.y = getHeight() * 0.5 + std::sin(alpha) * radius;
}

CMouseEventResult CKnobBase::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton())
        return kMouseEventNotHandled;
    // The gesture opens before the default-value check, so a reset made there is also enclosed by
    // beginEdit and endEdit.
    beginEdit();
    if (checkDefaultValue(buttons)) {
        endEdit();
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    }
    mouseState.firstPoint = where;
    // Without this reset, a click on the spot where the previous drag ended would be taken for a
    // repeated move by the onMouseMoved call below and ignored.
    mouseState.lastPoint = CPoint(-1, -1);
    mouseState.entryValue = value;
    mouseState.buttons = buttons;
    // Alt swaps the editor's mode between circular and linear for this drag.
    const bool editorLinear = getFrame() && getFrame()->getKnobMode() == kLinearMode;
    mouseState.linear = (buttons & kAlt) ? !editorLinear : editorLinear;
    mouseState.range = knobRange;
    if (mouseState.linear && (buttons & kZoomModifier))
        mouseState.range *= zoomFactor;
    // Value change per pixel: a range of 1 over 200 pixels gives 0.005, and with the zoom factor
    // of 1.5 the travel is 300 pixels, giving about 0.0033.
    mouseState.coef = getRange() / mouseState.range;
    if (!mouseState.linear) {
        CPoint local = where;
        local.offset(-size.left, -size.top);
        // In circular mode this holds the last accepted value, against which onMouseMoved detects
        // a jump across the gap.
        mouseState.startValue = valueFromPoint(local);
    }
    return onMouseMoved(where, buttons);
}

CMouseEventResult CKnobBase::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton() || !isEditing())
        return kMouseEventNotHandled;
    if (where == mouseState.lastPoint)
        return kMouseEventHandled;
    mouseState.lastPoint = where;
    if (mouseState.linear) {
        // Upward and rightward travel both raise the value: 30 pixels up and 10 to the right count
        // as 40.
        const CCoord travel = (mouseState.firstPoint.y - where.y) + (where.x - mouseState.firstPoint.x);
        if (buttons != mouseState.buttons) {
            // The modifier changed during the drag: keep the value and continue at the new rate.
            float range = knobRange;
            if (buttons & kZoomModifier)
                range *= zoomFactor;
            const float coef = getRange() / range;
            // Shifting the base cancels the change of rate. After 100 pixels at 0.005, switching
            // to 1/300 adds about 0.167 to the base, and the remaining 0.333 from travel still
            // makes 0.5 in total.
            mouseState.entryValue += static_cast<float>(travel * (mouseState.coef - coef));
            mouseState.coef = coef;
            mouseState.buttons = buttons;
        }
        // Travel is measured from the first point and is not clamped itself, so a drag that
        // overshoots an end has to come back by the same distance before the value moves again.
        value = static_cast<float>(mouseState.entryValue + travel * mouseState.coef);
        bounceValue();
    } else {
        CPoint local = where;
        local.offset(-size.left, -size.top);
        value = valueFromPoint(local);
        // A jump over the dead zone sticks to the end the drag came from.
        const float half = getRange() * 0.5f;
        // For a range of 0 to 1, going from 0.95 across the gap to 0.05 is a drop of 0.9, so the
        // value becomes 1. startValue stays at 0.95, which keeps the knob at the end until the
        // pointer's own value is back at 0.45 or more.
        if (mouseState.startValue - value > half)
            value = getMax();
        else if (value - mouseState.startValue > half)
            value = getMin();
        else
            mouseState.startValue = value;
    }
    applyValue();
    return kMouseEventHandled;
}

void CKnobBase::applyValue()
{
    // A move that ends on the old value does not notify the listener again.
    if (value != getOldValue())
        valueChanged();
    if (isDirty())
        invalid();
}

CMouseEventResult CKnobBase::onMouseUp(CPoint&, const CButtonState&)
{
    if (!isEditing())
        return kMouseEventNotHandled;
    endEdit();
    return kMouseEventHandled;
}

CMouseEventResult CKnobBase::onMouseCancel()
{
    if (!isEditing())
        return kMouseEventNotHandled;
    value = mouseState.entryValue;
    // Applied before endEdit so that the listener hears the restored value within the same
    // gesture.
    applyValue();
    endEdit();
    return kMouseEventHandled;
}

void CKnobBase::stepValue(float steps, bool fine)
{
    const float before = value;
    setValueNormalized(getValueNormalized() + (fine ? 0.1f : 1.f) * steps * getWheelInc());
    // A step that has no effect, such as one at the end of the range, opens no gesture and
    // notifies nobody.
    if (value != before) {
        invalid();
        beginEdit();
        valueChanged();
        endEdit();
    }
}

bool CKnobBase::onWheel(const CPoint&, const CMouseWheelAxis&, const float& distance, const CButtonState& buttons)
{
    if (!getMouseEnabled())
        return false;
    stepValue(distance, (buttons & kZoomModifier) != 0);
    return true;
}

int32 CKnobBase::onKeyDown(VstKeyCode& keyCode)
{
    const bool fine = (keyCode.modifier & MODIFIER_SHIFT) != 0;
    switch (keyCode.virt) {
    case VKEY_UP:
    case VKEY_RIGHT: stepValue(1.f, fine); return 1;
    case VKEY_DOWN:
    case VKEY_LEFT: stepValue(-1.f, fine); return 1;
    // Outside a drag onMouseCancel declines, so escape is reported as unused with -1.
    case VKEY_ESCAPE: return onMouseCancel() == kMouseEventHandled ? 1 : -1;
    default: return -1;
    }
}

} // namespace VSTGUI

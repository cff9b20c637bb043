/*
 * Keeps a control's value within its range and reports changes and edit gestures. A gesture goes
 * to the listener and to the frame, which gets the tag; drawing clears the dirty state by
 * recording the current value.
 */
#include "sdk/vstgui/ccontrol.h"

#include "sdk/vstgui/cframe.h"

#include <algorithm>

namespace VSTGUI {

int32 CControl::kDefaultValueModifier = kControl;
int32 CControl::kZoomModifier = kShift;

CControl::CControl(const CRect& size, IControlListener* listener, int32 tag, CBitmap* background)
: CView(size), tag(tag), listener(listener)
{
    setBackground(background);
}

// The gesture count is not copied, so a copy made during an edit starts outside any gesture.
CControl::CControl(const CControl& other)
: CView(other), value(other.value), vmin(other.vmin), vmax(other.vmax), defaultValue(other.defaultValue),
  oldValue(other.oldValue), wheelInc(other.wheelInc), tag(other.tag), listener(other.listener)
{}

void CControl::setValue(float val)
{
    value = std::max(vmin, std::min(vmax, val));
}

void CControl::setValueNormalized(float val)
{
    if (getRange() == 0.f) {
        value = vmin;
        return;
    }
    // For a range of -10 to 10, 0.25 gives -10 + 20 * 0.25 = -5.
    setValue(vmin + getRange() * std::max(0.f, std::min(1.f, val)));
}

float CControl::getValueNormalized() const
{
    return getRange() == 0.f ? 0.f : (value - vmin) / getRange();
}

void CControl::valueChanged()
{
    if (listener)
        listener->valueChanged(this);
}

void CControl::beginEdit()
{
    if (++editing > 1)
        return;
    if (listener)
        listener->controlBeginEdit(this);
    if (CFrame* frame = getFrame())
        frame->beginEdit(tag);
}

void CControl::endEdit()
{
    // An unmatched call is ignored, so the count cannot go negative. The outermost end notifies in
    // the reverse order of beginEdit().
    if (editing == 0 || --editing > 0)
        return;
    if (CFrame* frame = getFrame())
        frame->endEdit(tag);
    if (listener)
        listener->controlEndEdit(this);
}

void CControl::bounceValue()
{
    value = std::max(vmin, std::min(vmax, value));
}

bool CControl::checkDefaultValue(CButtonState button)
{
    if (!button.isLeftButton() || button.getModifierState() != kDefaultValueModifier)
        return false;
    // A control already at its default starts no gesture, yet the click still counts as handled.
    if (defaultValue != value) {
        beginEdit();
        setValue(defaultValue);
        valueChanged();
        endEdit();
        invalid();
    }
    return true;
}

void CControl::setDirty(bool state)
{
    CView::setDirty(state);
    if (!state)
        oldValue = value;
}

bool CControl::isDirty() const
{
    // A value changed without setDirty() is noticed too, because it differs from the one last
    // recorded.
    return CView::isDirty() || oldValue != value;
}

} // namespace VSTGUI

/*
 * Maps a horizontal mouse position to one of several evenly spaced values and draws the matching
 * sub-image. A left press opens the edit gesture and then runs the move code, so clicks and drags
 * select in the same way; releasing the button closes the gesture.
 */
#include "sdk/vstgui/chorizontalswitch.h"

#include "sdk/vstgui/cdrawcontext.h"

#include <algorithm>
#include <cmath>

namespace VSTGUI {

CHorizontalSwitch::CHorizontalSwitch(const CRect& size, IControlListener* listener, int32 tag, CBitmap* background,
                                     const CPoint& offset)
: CControl(size, listener, tag, background), offset(offset)
{
    fitSubPixmaps(size.getHeight(), background);
}

CHorizontalSwitch::CHorizontalSwitch(const CRect& size, IControlListener* listener, int32 tag, int32 subPixmaps,
                                     CCoord heightOfOneImage, int32, CBitmap* background, const CPoint& offset)
: CControl(size, listener, tag, background), offset(offset)
{
    setNumSubPixmaps(subPixmaps);
    setHeightOfOneImage(heightOfOneImage);
}

int32 CHorizontalSwitch::currentPosition() const
{
    // Rounds to the nearest position: with 4 sub-images a normalized value of 0.4 gives floor(1.2
    // + 0.5) = 1.
    return static_cast<int32>(std::floor(getValueNormalized() * (getNumSubPixmaps() - 1) + 0.5));
}

void CHorizontalSwitch::draw(CDrawContext* context)
{
    if (CBitmap* bitmap = getDrawBackground())
        bitmap->draw(context, size, CPoint(offset.x, offset.y + currentPosition() * heightOfOneImage));
    setDirty(false);
}

CMouseEventResult CHorizontalSwitch::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton())
        return kMouseEventNotHandled;
    beginEdit();
    if (checkDefaultValue(buttons)) {
        // The gesture ends here because the returned result asks for no further move or up events.
        endEdit();
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    }
    return onMouseMoved(where, buttons);
}

CMouseEventResult CHorizontalSwitch::onMouseMoved(CPoint& where, const CButtonState&)
{
    // Moves outside a gesture change nothing, and the count check keeps the division below from
    // dividing by zero.
    if (!isEditing() || getNumSubPixmaps() < 1)
        return kMouseEventHandled;
    const CCoord positionWidth = getWidth() / getNumSubPixmaps();
    const int32 last = getNumSubPixmaps() - 1;
    // In a view 100 wide with 4 sub-images, 60 from the left is floor(60 / 25) = 2, a normalized
    // 2/3. Drags past either edge stay on the first or last position.
    const auto position =
        std::clamp(static_cast<int32>(std::floor((where.x - size.left) / positionWidth)), int32(0), last);
    // A single position has no range to divide by, so it maps to 0.
    setValueNormalized(last > 0 ? static_cast<float>(position) / static_cast<float>(last) : 0.f);
    if (isDirty()) {
        valueChanged();
        invalid();
    }
    return kMouseEventHandled;
}

CMouseEventResult CHorizontalSwitch::onMouseUp(CPoint&, const CButtonState&)
{
    if (isEditing())
        endEdit();
    return kMouseEventHandled;
}

} // namespace VSTGUI

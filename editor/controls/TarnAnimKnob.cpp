/*
 * Draws a filmstrip knob by turning the normalized value into the top edge of one image, shifting
 * that by the bitmap offset and painting the highlight over the result. A press with the
 * double-click bit becomes one complete edit here, while other presses go to the base class.
 * Handled wheel steps stamp wheelTick, which wheelActive reads and which onIdle and attached
 * clear; zero stands for no recent wheel use.
 */
#include "editor/controls/TarnAnimKnob.h"

#include "core/platform/IUtils.h"
#include "sdk/vstgui/cdrawcontext.h"

#include <cmath>

namespace TarnLib {

using namespace VSTGUI;

namespace {

// The single-precision number just below 1.
constexpr double kBelowOne = 0.99999988079071044921875;
constexpr float kFloatEpsilon = 1.1920928955078125e-07f;

uint32 now()
{
    return getUtils()->getTickCount();
}

} // namespace

TarnAnimKnob::TarnAnimKnob(const CRect& size, IControlListener* listener, int32 tag, CBitmap* filmstrip,
                           const CPoint& offset)
: CAnimKnob(size, listener, tag, filmstrip, offset), TarnControlHighlight(size)
{}

bool TarnAnimKnob::wheelActive() const
{
    return wheelTick != 0 && now() <= wheelTick + kWheelMemory;
}

// The epsilon keeps a value that arithmetic left a hair below an image boundary on the image
// that begins there.
CPoint TarnAnimKnob::imageOrigin() const
{
    CPoint where(0, 0);
    const float v = getValueNormalized();
    const CCoord h = getHeightOfOneImage();
    // Images less than one pixel high count as no image height: the whole-pixel remainder
    // below would divide by zero.
    if (v < 0.f || h < 1.)
        return where;
    // With 5 images of 40 pixels the span is 160. A value of 0.6 gives 96, and taking off the
    // remainder 16 leaves 80, the top of the third image; a value of 1 gives 160, the fifth.
    const double span = h * (getNumSubPixmaps() - 1);
    const double f = getInverseBitmap() ? kBelowOne - v : static_cast<double>(v + kFloatEpsilon);
    where.y = std::floor(f * span);
    where.y -= static_cast<int32>(where.y) % static_cast<int32>(h);
    return where;
}

void TarnAnimKnob::draw(CDrawContext* context)
{
    if (CBitmap* filmstrip = getDrawBackground()) {
        CPoint where = imageOrigin();
        where.offset(bitmapOffset.x, bitmapOffset.y);
        filmstrip->draw(context, getViewSize(), where, 1.f);
    }
    // The brackets come last so that the filmstrip cannot cover them, and they appear even without
    // a filmstrip.
    drawHighlight(context);
    setDirty(false);
}

float TarnAnimKnob::doubleClickValue(const CPoint& where)
{
    if (resetRadius <= 0)
        return getDefaultValue();
    // The distance is measured from the view's centre. With a radius of 10, a click 6 across and 8
    // down from it is exactly 10 away, so it takes the clicked angle and not the default.
    const CRect& rect = getViewSize();
    const double dx = where.x - (rect.left + rect.getWidth() * 0.5);
    const double dy = where.y - (rect.top + rect.getHeight() * 0.5);
    if (std::sqrt(dx * dx + dy * dy) < resetRadius)
        return getDefaultValue();
    // valueFromPoint gets the point relative to the view's top left corner.
    CPoint local(where.x - rect.left, where.y - rect.top);
    return valueFromPoint(local);
}

CMouseEventResult TarnAnimKnob::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!(buttons & kDoubleClick))
        return CAnimKnob::onMouseDown(where, buttons);
    setValue(doubleClickValue(where));
    // The report to the listener sits inside one begin and end pair, so a host sees the jump as a
    // single finished gesture.
    beginEdit();
    valueChanged();
    endEdit();
    invalid();
    return kMouseEventHandled;
}

bool TarnAnimKnob::onWheel(const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                           const CButtonState& buttons)
{
    const bool handled = CAnimKnob::onWheel(where, axis, distance, buttons);
    if (handled)
        wheelTick = now();
    return handled;
}

void TarnAnimKnob::setViewSize(const CRect& rect, bool invalidate)
{
    CAnimKnob::setViewSize(rect, invalidate);
    // The highlight keeps a rectangle of its own and would stay at the old place without this.
    setHighlightRect(rect);
}

bool TarnAnimKnob::attached(CView* parent)
{
    // A wheel step from before the attachment must not count afterwards.
    wheelTick = 0;
    return CAnimKnob::attached(parent);
}

void TarnAnimKnob::onIdle()
{
    if (now() > wheelTick + kWheelMemory)
        wheelTick = 0;
}

} // namespace TarnLib

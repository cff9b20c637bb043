/*
 * Draws a knob by picking one image out of a vertical strip. The constructors and setBackground()
 * settle the image height and count, from which draw() turns the normalized value into an offset.
 */
#include "sdk/vstgui/canimknob.h"

#include "sdk/vstgui/cdrawcontext.h"

#include <cmath>

namespace VSTGUI {

CAnimKnob::CAnimKnob(const CRect& size, IControlListener* listener, int32 tag, CBitmap* background, const CPoint&)
: CKnobBase(size, listener, tag, background)
{
    // The base constructor cannot reach this class's setBackground(), so it is called again here
    // to count the images.
    heightOfOneImage = size.getHeight();
    setBackground(background);
}

CAnimKnob::CAnimKnob(const CRect& size, IControlListener* listener, int32 tag, int32 subPixmaps,
                     CCoord heightOfOneImage, CBitmap* background, const CPoint&)
: CKnobBase(size, listener, tag, background)
{
    setHeightOfOneImage(heightOfOneImage);
    setNumSubPixmaps(subPixmaps);
}

void CAnimKnob::setBackground(CBitmap* background)
{
    CKnobBase::setBackground(background);
    if (heightOfOneImage <= 0)
        heightOfOneImage = getHeight();
    // A partial image at the end is dropped: a strip 130 high with images of 40 gives 3.
    if (background && heightOfOneImage > 0)
        setNumSubPixmaps(static_cast<int32>(background->getHeight() / heightOfOneImage));
}

void CAnimKnob::draw(CDrawContext* context)
{
    if (CBitmap* bitmap = getDrawBackground()) {
        CPoint where(0, 0);
        const float normalized = getValueNormalized();
        if (normalized >= 0.f && heightOfOneImage > 0) {
            // The offset is cut down to the start of an image: with 5 images of 40, 0.6 gives 96
            // of 160, then 80, the third image.
            const CCoord span = heightOfOneImage * (getNumSubPixmaps() - 1);
            where.y = std::floor((inverseBitmap ? 1. - normalized : normalized) * span);
            where.y -= static_cast<int32>(where.y) % static_cast<int32>(heightOfOneImage);
        }
        bitmap->draw(context, size, where);
    }
    setDirty(false);
}

} // namespace VSTGUI

/*
 * Shows one sub-image of a vertical filmstrip, chosen by the normalised value. The constructors
 * establish the sub-image count and height, which draw uses to move the source offset down the
 * bitmap.
 */
#include "sdk/vstgui/cmoviebitmap.h"

#include "sdk/vstgui/cdrawcontext.h"

namespace VSTGUI {

CMovieBitmap::CMovieBitmap(const CRect& size, IControlListener* listener, int32 tag, CBitmap* background,
                           const CPoint& offset)
: CControl(size, listener, tag, background), offset(offset)
{
    fitSubPixmaps(size.getHeight(), background);
}

CMovieBitmap::CMovieBitmap(const CRect& size, IControlListener* listener, int32 tag, int32 subPixmaps,
                           CCoord heightOfOneImage, CBitmap* background, const CPoint& offset)
: CControl(size, listener, tag, background), offset(offset)
{
    setNumSubPixmaps(subPixmaps);
    setHeightOfOneImage(heightOfOneImage);
}

void CMovieBitmap::draw(CDrawContext* context)
{
    if (CBitmap* bitmap = getDrawBackground()) {
        // Adding 0.5 before truncation rounds to the nearest image: with 5 sub-images, 0.6 gives
        // 0.6 * 4 + 0.5 = 2.9, so index 2 and an offset two image heights down.
        CPoint where = offset;
        where.y += heightOfOneImage * static_cast<int32>(getValueNormalized() * (getNumSubPixmaps() - 1) + 0.5f);
        bitmap->draw(context, size, where);
    }
    setDirty(false);
}

} // namespace VSTGUI

/*
 * Relates a filmstrip's bitmap height, sub-image height and sub-image count, deriving one from the
 * others.
 */
#include "sdk/vstgui/imultibitmapcontrol.h"

#include "sdk/vstgui/cbitmap.h"
#include "sdk/vstgui/cview.h"

namespace VSTGUI {

void IMultiBitmapControl::autoComputeHeightOfOneImage()
{
    auto* view = dynamic_cast<CView*>(this);
    CBitmap* bitmap = view ? view->getDrawBackground() : nullptr;
    if (bitmap && subPixmaps > 0)
        heightOfOneImage = bitmap->getHeight() / subPixmaps;
}

void IMultiBitmapControl::fitSubPixmaps(CCoord height, CBitmap* bitmap)
{
    // The height is kept even without a bitmap; the count drops any remainder.
    heightOfOneImage = height;
    if (bitmap && height > 0)
        subPixmaps = static_cast<int32>(bitmap->getHeight() / height);
}

} // namespace VSTGUI

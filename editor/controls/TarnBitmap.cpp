/*
 * Creates bitmaps from a named resource or from PNG bytes and sets the scale factor on the
 * platform image underneath.
 */
#include "editor/controls/TarnBitmap.h"

namespace TarnLib {

using namespace VSTGUI;

TarnBitmap::TarnBitmap(UTF8StringPtr resourceName, double scale) : CBitmap(CResourceDescription(resourceName))
{
    if (IPlatformBitmap* image = getPlatformBitmap())
        image->setScaleFactor(scale);
}

TarnBitmap::TarnBitmap(const void* pngData, uint32 byteCount, double scale)
{
    SharedPointer<IPlatformBitmap> image = IPlatformBitmap::createFromMemory(pngData, byteCount);
    // Bytes that do not decode leave the object without a platform image, so callers get an empty
    // bitmap and not a null pointer.
    if (!image)
        return;
    image->setScaleFactor(scale);
    setPlatformBitmap(image);
}

SharedPointer<TarnBitmap> makeScaledBitmap(UTF8StringPtr resourceName, double scale)
{
    return makeOwned<TarnBitmap>(resourceName, scale);
}

SharedPointer<TarnBitmap> makeScaledBitmap(UTF8StringPtr resourceName, int32 scale)
{
    // The cast selects the double overload; with the int32 this function would call itself without
    // end.
    return makeScaledBitmap(resourceName, static_cast<double>(scale));
}

SharedPointer<TarnBitmap> makeMemoryBitmap(const void* pngData, uint32 byteCount, double scale)
{
    return makeOwned<TarnBitmap>(pngData, byteCount, scale);
}

} // namespace TarnLib

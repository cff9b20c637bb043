/*
 * Loads each bitmap on its first request and returns the stored one afterwards.
 */
#include "editor/controls/TarnBitmapCache.h"

using namespace VSTGUI;

namespace TarnLib {

TarnBitmapCache::TarnBitmapCache(double scale) : scale(scale) {}

CBitmap* TarnBitmapCache::get(const char* resourceName)
{
    // A new name inserts a null pointer, which is filled through this reference.
    SharedPointer<TarnBitmap>& bitmap = loaded[resourceName];
    if (!bitmap)
        bitmap = makeScaledBitmap(resourceName, scale);
    return bitmap;
}

} // namespace TarnLib

/*
 * Works out which whole image pixels a bitmap drawing touches and where they land, then the device
 * size to resample them to.
 */
#include "sdk/vstgui/platform/bitmapregion.h"

#include "sdk/vstgui/platform/iplatformbitmap.h"

#include <algorithm>
#include <cmath>

namespace VSTGUI {

BitmapRegion BitmapRegion::of(const IPlatformBitmap& bitmap, const CRect& dest, const CPoint& offset)
{
    const double scale = bitmap.getScaleFactor();
    const CPoint size = bitmap.getSize();
    // Rounds outwards and clamps to the image: at scale 2, offset 10 and width 5.25 give pixels 20
    // to 31.
    const double x0 = std::clamp(std::floor(offset.x * scale), 0., size.x);
    const double y0 = std::clamp(std::floor(offset.y * scale), 0., size.y);
    const double x1 = std::clamp(std::ceil((offset.x + dest.getWidth()) * scale), x0, size.x);
    const double y1 = std::clamp(std::ceil((offset.y + dest.getHeight()) * scale), y0, size.y);
    // Placed from the rounded pixels, so the landing can reach past dest and the caller must clip.
    const CCoord left = dest.left - offset.x + x0 / scale;
    const CCoord top = dest.top - offset.y + y0 / scale;
    return {CRect(x0, y0, x1, y1), CRect(left, top, left + (x1 - x0) / scale, top + (y1 - y0) / scale)};
}

CPoint BitmapRegion::resampledSize(const CGraphicsTransform& transform, double scale) const
{
    // Device pixels per image pixel.
    const double ratioX = transform.m11 / scale;
    const double ratioY = transform.m22 / scale;
    if (transform.m12 != 0 || transform.m21 != 0 || ratioX <= 0 || ratioY <= 0 || (ratioX == 1 && ratioY == 1))
        return {};
    // At least one pixel, so a thin region stays visible.
    return {std::max(1., std::round(pixels.getWidth() * ratioX)),
            std::max(1., std::round(pixels.getHeight() * ratioY))};
}

} // namespace VSTGUI

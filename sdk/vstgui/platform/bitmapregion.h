#pragma once

#include "sdk/vstgui/cgraphicstransform.h"
#include "sdk/vstgui/crect.h"

namespace VSTGUI {

class IPlatformBitmap;

// The part of a bitmap's image (whole image pixels) that drawing into dest from the logical
// point offset shows. Backends hand only this part to their filters, so that filtering never
// pulls in the neighbouring frame of a filmstrip.
struct BitmapRegion
{
    // The region in image pixels; empty when nothing of the image lands in dest.
    CRect pixels;
    // Where the region lands, in the logical coordinates of dest.
    CRect landing;

    // The size in device pixels that a smooth drawing through transform resamples the region to
    // first, to draw it then nearly one to one; empty when the region is drawn as it is (one
    // image pixel per device pixel, or turned).
    CPoint resampledSize(const CGraphicsTransform& transform, double scale) const;

    static BitmapRegion of(const IPlatformBitmap& bitmap, const CRect& dest, const CPoint& offset);
};

} // namespace VSTGUI

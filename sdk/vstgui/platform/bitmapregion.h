#pragma once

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

    static BitmapRegion of(const IPlatformBitmap& bitmap, const CRect& dest, const CPoint& offset);
};

} // namespace VSTGUI

/*
 * Joins the frame's redraw requests into one rectangle, which redrawInvalid cuts to the frame and
 * draws into an image made when there is none.
 */
#include "sdk/vstgui/platform/offscreenplatformframe.h"

#include "sdk/vstgui/cdrawcontext.h"
#include "sdk/vstgui/cframe.h"

#include <cmath>

namespace VSTGUI {

void OffscreenPlatformFrame::invalidRect(const CRect& windowRect)
{
    // Rounding outwards takes in pixels that are only partly touched: 10.4 to 20.2 becomes 10 to
    // 21.
    CRect pixels = windowRect;
    pixels.left = std::floor(pixels.left);
    pixels.top = std::floor(pixels.top);
    pixels.right = std::ceil(pixels.right);
    pixels.bottom = std::ceil(pixels.bottom);
    invalid.unite(pixels);
}

CRect OffscreenPlatformFrame::redrawInvalid()
{
    const CRect windowRect = frame->getViewSize();
    if (!image) {
        image = IPlatformImage::create(static_cast<uint32>(std::round(windowRect.getWidth())),
                                       static_cast<uint32>(std::round(windowRect.getHeight())));
        invalid = windowRect;
    }
    CRect area = invalid;
    area.bound(windowRect);
    // Emptied before the frame draws, so that a request made while drawing is kept for the next
    // call.
    invalid = CRect();
    if (!image || area.isEmpty())
        return CRect();
    CGraphicsTransform base;
    base.translate(-windowRect.left, -windowRect.top);
    CDrawContext context(image->getDrawDevice(), CRect(0, 0, image->getWidth(), image->getHeight()), base);
    context.setClipRect(area);
    frame->platformDrawRect(&context, area);
    return area;
}

} // namespace VSTGUI

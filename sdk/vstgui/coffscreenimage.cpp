/*
 * Renders a frame into a platform image without a window, then gives access to its pixels or
 * writes it out. Failure to render yields an object without an image, which the accessors
 * tolerate, so callers can detect it by a width of 0.
 */
#include "sdk/vstgui/coffscreenimage.h"

#include "sdk/vstgui/cdrawcontext.h"
#include "sdk/vstgui/cframe.h"

#include <cmath>

namespace VSTGUI {

COffscreenImage COffscreenImage::render(CFrame* frame)
{
    // The 1 for a null frame is only a placeholder, as the other overload returns an empty image
    // then.
    return render(frame, frame ? frame->getZoom() : 1.);
}

COffscreenImage COffscreenImage::render(CFrame* frame, double zoomFactor)
{
    if (!frame || zoomFactor <= 0.)
        return COffscreenImage({});
    // The frame draws with its own zoom; the base transform turns that into the wanted one.
    const double relative = zoomFactor / frame->getZoom();
    // The view size already includes the frame's zoom, hence the relative factor: 800 wide at zoom
    // 2, rendered at zoom 1, gives 800 * 0.5 = 400 pixels.
    const CRect windowRect = frame->getViewSize();
    const auto width = static_cast<uint32>(std::round(windowRect.getWidth() * relative));
    const auto height = static_cast<uint32>(std::round(windowRect.getHeight() * relative));
    SharedPointer<IPlatformImage> image = IPlatformImage::create(width, height);
    if (!image)
        return COffscreenImage({});
    CGraphicsTransform base;
    base.translate(-windowRect.left, -windowRect.top).scale(relative, relative);
    CDrawContext context(image->getDrawDevice(), CRect(0, 0, width, height), base);
    frame->platformDrawRect(&context, windowRect);
    return COffscreenImage(image);
}

CColor COffscreenImage::getPixel(uint32 x, uint32 y) const
{
    return image ? image->getPixel(x, y) : CColor(0, 0, 0, 0);
}

bool COffscreenImage::writePng(UTF8StringPtr path) const
{
    // False both without an image and when writing fails.
    return image && image->writePng(path);
}

} // namespace VSTGUI

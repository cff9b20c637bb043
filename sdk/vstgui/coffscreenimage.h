#pragma once

#include "sdk/vstgui/ccolor.h"
#include "sdk/vstgui/platform/iplatformimage.h"

namespace VSTGUI {

// An image of a whole frame, rendered offscreen at a chosen zoom; tests and tools read its
// pixels or write it as a PNG file.
class COffscreenImage
{
public:
    // Renders the frame at its own zoom.
    static COffscreenImage render(CFrame* frame);
    // Renders the frame at any zoom: the image is the unzoomed frame size times the zoom.
    static COffscreenImage render(CFrame* frame, double zoomFactor);

    uint32 getWidth() const { return image ? image->getWidth() : 0; }
    uint32 getHeight() const { return image ? image->getHeight() : 0; }
    // One pixel (not premultiplied); transparent outside the image.
    CColor getPixel(uint32 x, uint32 y) const;
    bool writePng(UTF8StringPtr path) const;

private:
    explicit COffscreenImage(SharedPointer<IPlatformImage> image) : image(std::move(image)) {}

    SharedPointer<IPlatformImage> image;
};

} // namespace VSTGUI

#pragma once

#include "sdk/vstgui/platform/iplatformframe.h"
#include "sdk/vstgui/platform/iplatformimage.h"

namespace VSTGUI {

// The platform side of a frame without a window. It collects the frame's redraw requests and,
// when asked, draws only the requested part into an image of its own, as a window would on its
// redraw tick; images of the whole frame are rendered on demand (COffscreenImage).
class OffscreenPlatformFrame : public IPlatformFrame
{
public:
    explicit OffscreenPlatformFrame(CFrame* frame) : frame(frame) {}

    // Draws the frame's invalid part (whole pixels) into the image and returns it in window
    // pixels; empty when nothing was invalid. The first call after a resize draws everything.
    CRect redrawInvalid();
    // The part waiting to be drawn, in window pixels.
    const CRect& getInvalidRect() const { return invalid; }
    // The image of the last redrawInvalid; null before the first.
    IPlatformImage* getImage() const { return image; }

    // IPlatformFrame
    void invalidRect(const CRect& windowRect) override;
    void setSize(const CRect&) override { image = nullptr; }
    void* getPlatformRepresentation() const override { return nullptr; }
    bool popupMenu(COptionMenu*, const CPoint&) override { return false; }

private:
    CFrame* frame;
    CRect invalid;
    SharedPointer<IPlatformImage> image;
};

} // namespace VSTGUI

#pragma once

#include "sdk/vstgui/ccolor.h"
#include "sdk/vstgui/cbaseobject.h"
#include "sdk/vstgui/sharedpointer.h"

namespace VSTGUI {

class IPlatformDrawDevice;

// An offscreen surface of device pixels, transparent when created.
class IPlatformImage : public CBaseObject
{
public:
    // Empty when the size is 0 or the backend cannot make the surface.
    static SharedPointer<IPlatformImage> create(uint32 width, uint32 height);

    virtual uint32 getWidth() const = 0;
    virtual uint32 getHeight() const = 0;
    // The device that draws into this image; it lives as long as the image.
    virtual IPlatformDrawDevice& getDrawDevice() = 0;
    // One pixel with its alpha (not premultiplied); transparent outside the image.
    virtual CColor getPixel(uint32 x, uint32 y) = 0;
    virtual bool writePng(UTF8StringPtr path) = 0;
};

} // namespace VSTGUI

/*
 * Stands in for a drawable image where no backend draws: it reports the size it was given, while
 * its device discards all drawing.
 */
#pragma once

#include "sdk/vstgui/platform/iplatformimage.h"
#include "sdk/vstgui/platform/null/nulldrawdevice.h"

namespace VSTGUI {

// An image that stays transparent and cannot be written.
class NullImage : public IPlatformImage
{
public:
    NullImage(uint32 width, uint32 height) : width(width), height(height) {}

    uint32 getWidth() const override { return width; }
    uint32 getHeight() const override { return height; }
    IPlatformDrawDevice& getDrawDevice() override { return device; }
    // Coordinates do not matter, as inside and outside are equally transparent.
    CColor getPixel(uint32, uint32) override { return CColor(0, 0, 0, 0); }
    bool writePng(UTF8StringPtr) override { return false; }

private:
    uint32 width;
    uint32 height;
    NullDrawDevice device;
};

} // namespace VSTGUI

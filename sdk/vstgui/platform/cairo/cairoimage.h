#pragma once

#include "sdk/vstgui/platform/cairo/cairodrawdevice.h"
#include "sdk/vstgui/platform/iplatformimage.h"

namespace VSTGUI {

// An offscreen ARGB32 cairo image surface with its draw device.
class CairoImage : public IPlatformImage
{
public:
    // Adopts the surface's reference.
    explicit CairoImage(cairo_surface_t* surface) : surface(surface), device(surface) {}
    ~CairoImage() override { cairo_surface_destroy(surface); }
    CairoImage(const CairoImage&) = delete;
    CairoImage& operator=(const CairoImage&) = delete;

    uint32 getWidth() const override;
    uint32 getHeight() const override;
    IPlatformDrawDevice& getDrawDevice() override { return device; }
    CColor getPixel(uint32 x, uint32 y) override;
    bool writePng(UTF8StringPtr path) override;

private:
    cairo_surface_t* surface;
    CairoDrawDevice device;
};

} // namespace VSTGUI

#pragma once

#include "sdk/vstgui/platform/iplatformbitmap.h"

#include <cairo.h>

namespace VSTGUI {

// A bitmap held as a cairo image surface (premultiplied ARGB32).
class CairoBitmap : public IPlatformBitmap
{
public:
    // Adopts the surface's reference.
    explicit CairoBitmap(cairo_surface_t* surface) : surface(surface) {}
    ~CairoBitmap() override { cairo_surface_destroy(surface); }
    CairoBitmap(const CairoBitmap&) = delete;
    CairoBitmap& operator=(const CairoBitmap&) = delete;

    CPoint getSize() const override;
    double getScaleFactor() const override { return scaleFactor; }
    void setScaleFactor(double factor) override { scaleFactor = factor; }

    cairo_surface_t* getSurface() const { return surface; }

private:
    cairo_surface_t* surface;
    double scaleFactor {1.};
};

} // namespace VSTGUI

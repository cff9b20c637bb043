#pragma once

#include "sdk/vstgui/platform/iplatformbitmap.h"

#include "sdk/vstgui/platform/resampledregions.h"

#include <cairo.h>

#include <memory>

namespace VSTGUI {

// A bitmap held as a cairo image surface (premultiplied ARGB32).
class CairoBitmap : public IPlatformBitmap
{
public:
    // Adopts the surface's reference.
    explicit CairoBitmap(cairo_surface_t* surface) : surface(surface) {}
    ~CairoBitmap() override;
    CairoBitmap(const CairoBitmap&) = delete;
    CairoBitmap& operator=(const CairoBitmap&) = delete;

    CPoint getSize() const override;
    double getScaleFactor() const override { return scaleFactor; }
    void setScaleFactor(double factor) override { scaleFactor = factor; }

    cairo_surface_t* getSurface() const { return surface; }

    // The image's pixels x0..x1, y0..y1 resampled to (width, height) pixels, owned by the bitmap
    // and kept while the zoom stays.
    cairo_surface_t* resampledRegion(int x0, int y0, int x1, int y1, int width, int height);

private:
    struct SurfaceRelease
    {
        void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    };
    using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;

    cairo_surface_t* surface;
    ResampledRegions<Surface> resampled;
    double scaleFactor {1.};
};

} // namespace VSTGUI

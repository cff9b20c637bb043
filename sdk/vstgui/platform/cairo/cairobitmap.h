#pragma once

#include "sdk/vstgui/platform/iplatformbitmap.h"

#include <cairo.h>

#include <map>
#include <tuple>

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

    // The image's pixels x0..x1, y0..y1 resampled with `filter` to (width, height) pixels, owned
    // by the bitmap. A filtered resampling is costly, and a frame is drawn again and again at the
    // same zoom: the result is kept until a part is asked for at another size ratio or filter.
    cairo_surface_t* resampledRegion(int x0, int y0, int x1, int y1, int width, int height, cairo_filter_t filter);

private:
    // Source part, target size and filter of a resampled part.
    using RegionKey = std::tuple<int, int, int, int, int, int, cairo_filter_t>;

    void forgetResampledRegions();

    cairo_surface_t* surface;
    std::map<RegionKey, cairo_surface_t*> resampled;
    double resampledRatioX {0.};
    double resampledRatioY {0.};
    cairo_filter_t resampledFilter {CAIRO_FILTER_FAST};
    double scaleFactor {1.};
};

} // namespace VSTGUI

#include "sdk/vstgui/platform/cairo/cairobitmap.h"

#include <cstring>

namespace VSTGUI {
namespace {

struct PngSource
{
    const unsigned char* data;
    uint32 size;
    uint32 position;
};

cairo_status_t readPng(void* closure, unsigned char* buffer, unsigned int length)
{
    auto* source = static_cast<PngSource*>(closure);
    if (length > source->size - source->position)
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(buffer, source->data + source->position, length);
    source->position += length;
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

CairoBitmap::~CairoBitmap()
{
    forgetResampledRegions();
    cairo_surface_destroy(surface);
}

void CairoBitmap::forgetResampledRegions()
{
    for (const auto& entry : resampled)
        cairo_surface_destroy(entry.second);
    resampled.clear();
}

cairo_surface_t* CairoBitmap::resampledRegion(int x0, int y0, int x1, int y1, int width, int height,
                                              cairo_filter_t filter)
{
    const double ratioX = double(width) / (x1 - x0);
    const double ratioY = double(height) / (y1 - y0);
    if (ratioX != resampledRatioX || ratioY != resampledRatioY || filter != resampledFilter) {
        forgetResampledRegions();
        resampledRatioX = ratioX;
        resampledRatioY = ratioY;
        resampledFilter = filter;
    }
    const RegionKey key {x0, y0, x1, y1, width, height, filter};
    if (const auto found = resampled.find(key); found != resampled.end())
        return found->second;
    cairo_surface_t* part = cairo_surface_create_for_rectangle(surface, x0, y0, x1 - x0, y1 - y0);
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(target);
    cairo_scale(cr, ratioX, ratioY);
    cairo_set_source_surface(cr, part, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), filter);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(part);
    resampled.emplace(key, target);
    return target;
}

CPoint CairoBitmap::getSize() const
{
    return {static_cast<CCoord>(cairo_image_surface_get_width(surface)),
            static_cast<CCoord>(cairo_image_surface_get_height(surface))};
}

SharedPointer<IPlatformBitmap> IPlatformBitmap::createFromMemory(const void* data, uint32 size)
{
    if (!data || size == 0)
        return {};
    PngSource source {static_cast<const unsigned char*>(data), size, 0};
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(readPng, &source);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return {};
    }
    return owned<IPlatformBitmap>(new CairoBitmap(surface));
}

} // namespace VSTGUI

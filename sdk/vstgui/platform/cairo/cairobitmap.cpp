/*
 * Decodes PNG data from memory into a cairo surface and hands out resampled parts of it. The
 * decoder pulls its bytes through a read callback that walks over the caller's buffer. Resampling
 * works directly on the surfaces' pixel memory, so cairo is told before the reading and after the
 * writing.
 */
#include "sdk/vstgui/platform/cairo/cairobitmap.h"

#include "sdk/vstgui/platform/arearesampler.h"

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
    // The position never passes size, so this unsigned difference cannot wrap; a truncated image
    // ends in a read error.
    if (length > source->size - source->position)
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(buffer, source->data + source->position, length);
    source->position += length;
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

CairoBitmap::~CairoBitmap()
{
    cairo_surface_destroy(surface);
}

cairo_surface_t* CairoBitmap::resampledRegion(int x0, int y0, int x1, int y1, int width, int height)
{
    // The returned pointer is borrowed from the cache, so a caller that holds on to it takes its
    // own reference.
    return resampled
        .get(x0, y0, x1, y1, width, height,
             [this](int left, int top, int right, int bottom, int w, int h) {
                 cairo_surface_flush(surface);
                 const int stride = cairo_image_surface_get_stride(surface);
                 // The source keeps the full image's stride while its width is only the region's,
                 // so no copy is needed.
                 uint8_t* origin = cairo_image_surface_get_data(surface) + top * stride + left * 4;
                 Surface target {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)};
                 AreaResampler::resample(
                     {origin, stride, right - left, bottom - top},
                     {cairo_image_surface_get_data(target.get()), cairo_image_surface_get_stride(target.get()), w, h});
                 cairo_surface_mark_dirty(target.get());
                 return target;
             })
        .get();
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
    // The source can live on the stack because cairo finishes reading before this call returns.
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(readPng, &source);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        // A failed load still returns an error surface, not null.
        cairo_surface_destroy(surface);
        return {};
    }
    return owned<IPlatformBitmap>(new CairoBitmap(surface));
}

} // namespace VSTGUI

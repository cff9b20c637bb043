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

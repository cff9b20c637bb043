/*
 * Decodes a named PNG resource from memory through cairo and keeps its pixels as straight colours.
 * The constructor does all the work: cairo pulls the bytes through a callback, then the surface is
 * copied row by row into the vector and released. After a failed lookup or decode the size stays 0
 * x 0, which isLoaded() reports as false.
 */
#include "tests/products/support/ResourceImage.h"

#include "sdk/vstgui/pngresourcetable.h"

#include <cairo.h>

#include <cstdint>
#include <cstring>

namespace TarnTest {

namespace {

struct ByteReader
{
    const unsigned char* data;
    unsigned remaining;
};

// Cairo calls this repeatedly, and the reader's position carries over between calls. A request
// beyond the remaining bytes is an error, never a partial copy.
cairo_status_t readBytes(void* closure, unsigned char* out, unsigned int length)
{
    auto* reader = static_cast<ByteReader*>(closure);
    if (length > reader->remaining)
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, reader->data, length);
    reader->data += length;
    reader->remaining -= length;
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

ResourceImage::ResourceImage(const char* name)
{
    const VSTGUI::PngResource* resource = VSTGUI::PngResourceTable::instance().find(name);
    if (!resource)
        return;
    ByteReader reader {resource->data, resource->size};
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(readBytes, &reader);
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        // Cairo requires a flush before its pixel memory is read directly.
        cairo_surface_flush(surface);
        width = cairo_image_surface_get_width(surface);
        height = cairo_image_surface_get_height(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        pixels.reserve(static_cast<size_t>(width) * height);
        for (int y = 0; y < height; ++y) {
            // The stride is in bytes and may exceed width * 4, so row starts are computed from it.
            const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
            for (int x = 0; x < width; ++x) {
                const uint32_t argb = row[x];
                const double alpha = (argb >> 24) / 255.0;
                // Cairo keeps premultiplied colours.
                const double scale = alpha > 0.0 ? 1.0 / (255.0 * alpha) : 0.0;
                // Dividing by alpha restores the straight colour: with alpha byte 128 and stored
                // red 64, the result is 64 / 128 = 0.5.
                pixels.push_back(
                    {((argb >> 16) & 0xff) * scale, ((argb >> 8) & 0xff) * scale, (argb & 0xff) * scale, alpha});
            }
        }
    }
    // Cairo returns a surface object even when decoding fails, so it is destroyed on both paths.
    cairo_surface_destroy(surface);
}

ResourceImage::Pixel ResourceImage::at(int x, int y) const
{
    // Both axes are tested, since x = width would otherwise read the first pixel of the next row.
    if (x < 0 || y < 0 || x >= width || y >= height)
        return {0.0, 0.0, 0.0, 0.0};
    return pixels[static_cast<size_t>(y) * width + x];
}

} // namespace TarnTest

/*
 * Gives an offscreen cairo surface its size, pixel reading and PNG output. Reading and writing
 * first flush the surface, so that drawing still pending in cairo is included.
 */
#include "sdk/vstgui/platform/cairo/cairoimage.h"

#include <cstring>

namespace VSTGUI {

uint32 CairoImage::getWidth() const
{
    return static_cast<uint32>(cairo_image_surface_get_width(surface));
}

uint32 CairoImage::getHeight() const
{
    return static_cast<uint32>(cairo_image_surface_get_height(surface));
}

CColor CairoImage::getPixel(uint32 x, uint32 y)
{
    if (x >= getWidth() || y >= getHeight())
        return kTransparentCColor;
    cairo_surface_flush(surface);
    const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    uint32 argb;
    // ARGB32 is a 32-bit word in native byte order, so the shifts below hold on either endianness.
    std::memcpy(&argb, row + x * 4, sizeof(argb));
    const uint32 alpha = argb >> 24;
    // Also keeps the division below from dividing by zero.
    if (alpha == 0)
        return CColor(0, 0, 0, 0);
    // Rounds to nearest: channel 64 at alpha 128 gives (16320 + 64) / 128 = 128.
    auto unpremultiply = [alpha](uint32 channel) { return static_cast<uint8>((channel * 255 + alpha / 2) / alpha); };
    return CColor(unpremultiply((argb >> 16) & 0xff), unpremultiply((argb >> 8) & 0xff), unpremultiply(argb & 0xff),
                  static_cast<uint8>(alpha));
}

bool CairoImage::writePng(UTF8StringPtr path)
{
    cairo_surface_flush(surface);
    return path && cairo_surface_write_to_png(surface, path) == CAIRO_STATUS_SUCCESS;
}

SharedPointer<IPlatformImage> IPlatformImage::create(uint32 width, uint32 height)
{
    if (width == 0 || height == 0)
        return {};
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width), static_cast<int>(height));
    // Cairo reports failure through an error surface, which needs releasing too.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return {};
    }
    return owned<IPlatformImage>(new CairoImage(surface));
}

} // namespace VSTGUI

/*
 * Loads two PNG pictures with cairo and measures how many of their pixels agree. compare drives it
 * all: load opens a surface for each path, pixelOf fetches raw pixels and channelOf makes their
 * channels comparable. The sizes and the percentage stay in the object, where sizeText and the
 * header's getters read them. They describe the last call that loaded both pictures, since a
 * failed load returns before any of them is set.
 */
#include "tools/compare/ImageComparison.h"

#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace TarnTest {
namespace {

// One channel of a premultiplied ARGB32 pixel, with the colour channels unpremultiplied.
int channelOf(uint32_t argb, int shift)
{
    const uint32_t alpha = argb >> 24;
    const uint32_t value = (argb >> shift) & 0xFF;
    // Handling alpha 0 here keeps the division below from dividing by zero, and makes all fully
    // transparent pixels compare as black.
    if (shift == 24 || alpha == 0)
        return shift == 24 ? static_cast<int>(alpha) : 0;
    // Adding alpha / 2 rounds to the nearest value: a stored 64 at alpha 128 gives (16320 + 64) /
    // 128 = 128.
    return static_cast<int>((value * 255 + alpha / 2) / alpha);
}

uint32_t pixelOf(cairo_surface_t* surface, int x, int y)
{
    uint32_t argb;
    // Rows are reached through the stride because cairo may pad them beyond width * 4 bytes.
    std::memcpy(&argb, cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface) + x * 4,
                sizeof(argb));
    // Pictures without alpha leave the top byte undefined.
    if (cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24)
        argb |= 0xFF000000u;
    return argb;
}

cairo_surface_t* load(const std::string& path, std::string& error)
{
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        error = "cannot read " + path;
        return nullptr;
    }
    // cairo asks for a flush before the pixel data is read directly, as pixelOf does.
    cairo_surface_flush(surface);
    return surface;
}

} // namespace

std::string ImageComparison::sizeText() const
{
    const std::string a = std::to_string(widthA) + " x " + std::to_string(heightA);
    const std::string b = std::to_string(widthB) + " x " + std::to_string(heightB);
    return sameSize() ? a : a + " against " + b;
}

bool ImageComparison::compare(const std::string& pathA, const std::string& pathB, int tolerance, std::string& error)
{
    cairo_surface_t* a = load(pathA, error);
    // The second file is not opened once the first has failed, so the message names the first one.
    cairo_surface_t* b = a ? load(pathB, error) : nullptr;
    if (!b) {
        cairo_surface_destroy(a);
        return false;
    }
    widthA = cairo_image_surface_get_width(a);
    heightA = cairo_image_surface_get_height(a);
    widthB = cairo_image_surface_get_width(b);
    heightB = cairo_image_surface_get_height(b);
    matchingPercentage = 0.;
    if (sameSize() && widthA > 0 && heightA > 0) {
        long matching = 0;
        for (int y = 0; y < heightA; ++y) {
            for (int x = 0; x < widthA; ++x) {
                const uint32_t pa = pixelOf(a, x, y), pb = pixelOf(b, x, y);
                bool within = true;
                for (int shift : {0, 8, 16, 24})
                    within = within && std::abs(channelOf(pa, shift) - channelOf(pb, shift)) <= tolerance;
                matching += within ? 1 : 0;
            }
        }
        matchingPercentage = 100. * static_cast<double>(matching) / (static_cast<double>(widthA) * heightA);
    }
    cairo_surface_destroy(a);
    cairo_surface_destroy(b);
    return true;
}

} // namespace TarnTest

/*
 * Builds image descriptions for three layouts and renders them to PNG. A picture becomes a grid of
 * one cell and a filmstrip a single column, so writing any layout takes one loop over cells.
 */
#include "Canvas.h"

namespace Artwork {

Image picture(const std::string& name, int pixelWidth, int pixelHeight, const Paint& paint)
{
    return {name, pixelWidth, pixelHeight, 1, 1, [paint](cairo_t* cr, int, int) { paint(cr); }};
}

Image filmstrip(const std::string& name, int pixelWidth, int framePixelHeight, int frames, const PaintFrame& paint)
{
    // A single frame divides by 1 instead of 0 and shows the value 0. With 5 frames, row 2 shows 2
    // / 4.0 = 0.5.
    const double last = frames > 1 ? frames - 1 : 1;
    return {name, pixelWidth, framePixelHeight,
            1,    frames,     [paint, last](cairo_t* cr, int, int row) { paint(cr, row / last); }};
}

Image cells(const std::string& name, int cellPixelWidth, int cellPixelHeight, int columns, int rows,
            const PaintCell& paint)
{
    return {name, cellPixelWidth, cellPixelHeight, columns, rows, paint};
}

bool writeImage(const Image& image, const std::string& folder)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.pixelWidth(), image.pixelHeight());
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
    for (int row = 0; row < image.rows; ++row) {
        for (int column = 0; column < image.columns; ++column) {
            cairo_save(cr);
            cairo_rectangle(cr, column * image.cellWidth, row * image.cellHeight, image.cellWidth, image.cellHeight);
            // The clip is set in pixels, before the scale, and keeps a shadow or glow from running
            // into the next cell. The restore undoes clip, shift and scale together.
            cairo_clip(cr);
            cairo_translate(cr, column * image.cellWidth, row * image.cellHeight);
            cairo_scale(cr, kScale, kScale);
            image.paint(cr, column, row);
            cairo_restore(cr);
        }
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const std::string path = folder + "/" + image.name;
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

} // namespace Artwork

#pragma once

// The images of the product editors and how they are laid out: a single picture, a vertical
// filmstrip of frames, or a grid of state cells. Every image is drawn at twice its logical size:
// painters draw in logical coordinates, and the canvas scales them into pixels.
#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace Artwork {

// Image pixels per logical pixel.
constexpr double kScale = 2.0;

// Draws one picture (or one cell or frame) whose logical origin is the context's origin.
using Paint = std::function<void(cairo_t*)>;
// Draws the frame of a filmstrip that shows a control at the normalised value.
using PaintFrame = std::function<void(cairo_t*, double value)>;
// Draws the cell of a column and a row.
using PaintCell = std::function<void(cairo_t*, int column, int row)>;

// One PNG file: its name, its size in pixels, and the cells it is made of. Cell (column, row)
// lies at (column × cellWidth, row × cellHeight) pixels.
struct Image
{
    std::string name;
    int cellWidth;
    int cellHeight;
    int columns;
    int rows;
    PaintCell paint;

    int pixelWidth() const { return cellWidth * columns; }
    int pixelHeight() const { return cellHeight * rows; }
};

// A single picture of that many pixels.
Image picture(const std::string& name, int pixelWidth, int pixelHeight, const Paint& paint);
// Frames stacked downwards; frame k shows the value k / (frames − 1).
Image filmstrip(const std::string& name, int pixelWidth, int framePixelHeight, int frames, const PaintFrame& paint);
// A grid of cells.
Image cells(const std::string& name, int cellPixelWidth, int cellPixelHeight, int columns, int rows,
            const PaintCell& paint);

// Draws the image and writes it as <folder>/<name>; false when it cannot be written.
bool writeImage(const Image& image, const std::string& folder);

} // namespace Artwork

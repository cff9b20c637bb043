#pragma once

#include "tests/products/support/ResourceImage.h"

namespace TarnTest {

// Measures of the pictures that the product editors show, taken from their pixels. Angles are in
// degrees as the knobs use them: 0 points right, angles grow clockwise on the screen, 0 to 360.

// A cell of an image: column and row of a grid of equal cells.
struct Cell
{
    int column, columns;
    int row, rows;
};

// The angle, about the cell's centre, of the bright pointer line of a knob frame: the mean
// position of the near-white pixels between a quarter and a half of the half cell from the centre.
double knobPointerAngle(const ResourceImage& image, const Cell& cell);

struct Line
{
    double x, y;   // a point of the line, in image pixels of a reference picture
    double dx, dy; // its direction, unit length
};

// The needle of a needle frame as a line: the principal axis of its opaque pixels, placed at
// (left, top) pixels of the reference picture.
Line needleLine(const ResourceImage& image, const Cell& cell, double left, double top);
// Where two lines cross.
void intersect(const Line& a, const Line& b, double& x, double& y);
// The angle of a direction.
double directionAngle(double dx, double dy);
// The distance of the opaque pixel of the frame farthest from the point, in pixels.
double farthestOpaquePixel(const ResourceImage& image, const Cell& cell, double left, double top, double x, double y);

// The smallest angle, from `from` on in steps of 0.1 degree up to `to`, at which the picture holds
// a red pixel between the two radii about (x, y).
double firstRedAngle(const ResourceImage& image, double x, double y, double innerRadius, double outerRadius,
                     double from, double to);

// The mean absolute difference of the colour and opacity of two cells.
double cellDifference(const ResourceImage& image, const Cell& a, const Cell& b);
// The mean luminance of a cell's opaque pixels, weighted by opacity.
double meanLuminance(const ResourceImage& image, const Cell& cell);

// The signed difference a − b of two angles, −180 to 180.
double angleDifference(double a, double b);

} // namespace TarnTest

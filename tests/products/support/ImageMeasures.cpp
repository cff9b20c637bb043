/*
 * Reduces cells of a decoded image to a few numbers: angles, lines, distances and mean values. The
 * cell measures turn a grid cell into a pixel box and then scan that box, taking a pixel's
 * position at its centre, half a pixel in. Lines, crossing points and radii share the coordinates
 * of one reference picture, so a result of one function can be passed to the next.
 */
#include "tests/products/support/ImageMeasures.h"

#include <cmath>

namespace TarnTest {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct CellBox
{
    int left, top, width, height;
};

// Integer division drops a remainder: 101 pixels in 2 columns give cells 50 wide, and the last
// pixel column belongs to no cell.
CellBox boxOf(const ResourceImage& image, const Cell& cell)
{
    const int width = image.getWidth() / cell.columns;
    const int height = image.getHeight() / cell.rows;
    return {cell.column * width, cell.row * height, width, height};
}

bool isRed(const ResourceImage::Pixel& pixel)
{
    return pixel.alpha > 0.5 && pixel.red > 0.55 && pixel.green < 0.35 && pixel.blue < 0.35;
}

} // namespace

double directionAngle(double dx, double dy)
{
    // Image y grows downwards, so atan2 yields clockwise angles here; its negative half is moved
    // up by a turn, and straight up, (0, -1), becomes -90 + 360 = 270.
    const double angle = std::atan2(dy, dx) * 180.0 / kPi;
    return angle < 0.0 ? angle + 360.0 : angle;
}

double angleDifference(double a, double b)
{
    // The remainder lies within one turn either way, so a single correction is enough: 350 - 10 =
    // 340 becomes -20, and 10 - 350 = -340 becomes 20.
    double difference = std::fmod(a - b, 360.0);
    if (difference > 180.0)
        difference -= 360.0;
    if (difference < -180.0)
        difference += 360.0;
    return difference;
}

double knobPointerAngle(const ResourceImage& image, const Cell& cell)
{
    const CellBox box = boxOf(image, cell);
    const double cx = box.width / 2.0;
    const double cy = box.height / 2.0;
    const double half = box.width / 2.0;
    double sumX = 0.0, sumY = 0.0;
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            const ResourceImage::Pixel pixel = image.at(box.left + x, box.top + y);
            const double dx = x + 0.5 - cx;
            const double dy = y + 0.5 - cy;
            const double distance = std::hypot(dx, dy);
            // The ring leaves out bright pixels near the hub and the rim, which would pull the
            // direction away from the pointer.
            if (pixel.alpha > 0.8 && pixel.luminance() > 0.9 && distance > half * 0.25 && distance < half * 0.5) {
                sumX += dx;
                sumY += dy;
            }
        }
    }
    // The sums need no division by the pixel count, as that would not change their direction. With
    // no matching pixel both are zero and the angle is 0.
    return directionAngle(sumX, sumY);
}

// Takes two passes, because the spread can be measured only once the centroid is known. The cell
// must hold at least one pixel with alpha of 0.6 or more.
Line needleLine(const ResourceImage& image, const Cell& cell, double left, double top)
{
    const CellBox box = boxOf(image, cell);
    double weight = 0.0, meanX = 0.0, meanY = 0.0;
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            const ResourceImage::Pixel pixel = image.at(box.left + x, box.top + y);
            if (pixel.alpha < 0.6)
                continue;
            weight += 1.0;
            meanX += x + 0.5;
            meanY += y + 0.5;
        }
    }
    meanX /= weight;
    meanY /= weight;
    double xx = 0.0, yy = 0.0, xy = 0.0;
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            if (image.at(box.left + x, box.top + y).alpha < 0.6)
                continue;
            const double dx = x + 0.5 - meanX;
            const double dy = y + 0.5 - meanY;
            xx += dx * dx;
            yy += dy * dy;
            xy += dx * dy;
        }
    }
    // This is the direction of greatest spread. For pixels along a falling diagonal xx equals yy
    // and xy is positive, so atan2 gives 90 degrees and the axis is 45. The axis has no front end:
    // its cosine is never negative, whichever way the needle points.
    const double axis = 0.5 * std::atan2(2.0 * xy, xx - yy);
    return {left + meanX, top + meanY, std::cos(axis), std::sin(axis)};
}

void intersect(const Line& a, const Line& b, double& x, double& y)
{
    const double denominator = a.dx * b.dy - a.dy * b.dx;
    // Solves for the step along a by cross products. With a through (0, 0) along (1, 0) and b
    // through (3, 4) along (0, 1), t is 3 and the crossing is (3, 0). Parallel lines make the
    // denominator zero, so they must not be passed.
    const double t = ((b.x - a.x) * b.dy - (b.y - a.y) * b.dx) / denominator;
    x = a.x + t * a.dx;
    y = a.y + t * a.dy;
}

double farthestOpaquePixel(const ResourceImage& image, const Cell& cell, double left, double top, double px, double py)
{
    const CellBox box = boxOf(image, cell);
    double farthest = 0.0;
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            if (image.at(box.left + x, box.top + y).alpha > 0.6)
                farthest = std::fmax(farthest, std::hypot(left + x + 0.5 - px, top + y + 0.5 - py));
        }
    }
    return farthest;
}

double firstRedAngle(const ResourceImage& image, double x, double y, double innerRadius, double outerRadius,
                     double from, double to)
{
    // The angle is the outer loop, so the first red angle wins whatever its radius. It may run
    // past 360, which cosine and sine accept.
    for (double angle = from; angle <= to; angle += 0.1) {
        const double a = angle * kPi / 180.0;
        for (double r = innerRadius; r <= outerRadius; r += 0.5) {
            // Rounding down keeps a coordinate such as -0.3 outside the image, where at() gives a
            // transparent pixel that is not red; a plain cast would move it to column 0.
            const int px = static_cast<int>(std::floor(x + std::cos(a) * r));
            const int py = static_cast<int>(std::floor(y + std::sin(a) * r));
            if (isRed(image.at(px, py)))
                return angle;
        }
    }
    return -1.0;
}

double cellDifference(const ResourceImage& image, const Cell& a, const Cell& b)
{
    const CellBox first = boxOf(image, a);
    const CellBox second = boxOf(image, b);
    double sum = 0.0;
    for (int y = 0; y < first.height; ++y) {
        for (int x = 0; x < first.width; ++x) {
            const ResourceImage::Pixel p = image.at(first.left + x, first.top + y);
            const ResourceImage::Pixel q = image.at(second.left + x, second.top + y);
            // Weighting by alpha keeps the hidden colour of transparent pixels out of the sum. A
            // pixel counts up to 4: opaque white against a transparent pixel gives 1 + 1 + 1 + 1.
            sum += std::fabs(p.red * p.alpha - q.red * q.alpha) + std::fabs(p.green * p.alpha - q.green * q.alpha) +
                   std::fabs(p.blue * p.alpha - q.blue * q.alpha) + std::fabs(p.alpha - q.alpha);
        }
    }
    // The first cell's size serves for both, so the two cells should come from the same grid.
    return sum / (static_cast<double>(first.width) * first.height);
}

double meanLuminance(const ResourceImage& image, const Cell& cell)
{
    const CellBox box = boxOf(image, cell);
    double sum = 0.0, weight = 0.0;
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            const ResourceImage::Pixel pixel = image.at(box.left + x, box.top + y);
            sum += pixel.luminance() * pixel.alpha;
            weight += pixel.alpha;
        }
    }
    // A fully transparent cell has no weight and reads as 0 instead of dividing by zero.
    return weight > 0.0 ? sum / weight : 0.0;
}

} // namespace TarnTest

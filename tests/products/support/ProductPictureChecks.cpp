/*
 * Judges product pictures by measuring their pixels and comparing the results with expected angles
 * or with each other. Each check loads its images first and stops if one is missing, since an
 * empty image would give meaningless measures. The needle check works in steps: pivot from the
 * outer frames, needle angle and tip radius from the zero frame, then a search of the background
 * for the red mark.
 */
#include "tests/products/support/ProductPictureChecks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace TarnTest {

namespace {

constexpr double kTolerance = 2.0;

// Uses the needle's centroid as seen from the pivot, because the fitted direction of a Line does
// not tell the tip from the tail.
double angleFromPivot(const Line& needle, double x, double y)
{
    return directionAngle(needle.x - x, needle.y - y);
}

} // namespace

void expectKnobPointerAngles(const char* filmstrip, int frames, const std::vector<KnobFrame>& expected)
{
    const ResourceImage image(filmstrip);
    ASSERT_TRUE(image.isLoaded()) << filmstrip;
    for (const KnobFrame& frame : expected) {
        const double angle = knobPointerAngle(image, {0, 1, frame.frame, frames});
        // Comparing the wrapped difference with zero lets 359.5 and 0.5 degrees count as 1 degree
        // apart.
        EXPECT_NEAR(0.0, angleDifference(angle, frame.degrees), kTolerance)
            << filmstrip << " frame " << frame.frame << " points at " << angle << " degrees";
    }
}

void expectNeedleAtZeroMark(const char* needle, int frames, double left, double top, double zeroValue)
{
    const ResourceImage image(needle);
    const ResourceImage background("background.png");
    ASSERT_TRUE(image.isLoaded() && background.isLoaded()) << needle;
    const Line first = needleLine(image, {0, 1, 0, frames}, left, top);
    const Line last = needleLine(image, {0, 1, frames - 1, frames}, left, top);
    double pivotX = 0.0, pivotY = 0.0;
    intersect(first, last, pivotX, pivotY);
    // The frame that a movie bitmap shows for the value.
    const int zeroFrame = static_cast<int>(zeroValue * (frames - 1) + 0.5);
    const Cell zeroCell {0, 1, zeroFrame, frames};
    const double needleAngle = angleFromPivot(needleLine(image, zeroCell, left, top), pivotX, pivotY);
    const double tip = farthestOpaquePixel(image, zeroCell, left, top, pivotX, pivotY);
    const double sweepStart = angleFromPivot(first, pivotX, pivotY);
    // The end is counted on from the start, so it may pass 360 and the search still runs upwards:
    // from 300 to 40 degrees the difference is 100 and the end 400. This holds for a clockwise
    // sweep of less than 180 degrees.
    const double sweepEnd = sweepStart + std::fabs(angleDifference(angleFromPivot(last, pivotX, pivotY), sweepStart));
    // The ring around the needle's tip limits the search to the part of the background that the
    // tip reaches.
    const double zeroMark = firstRedAngle(background, pivotX, pivotY, tip * 0.8, tip * 1.05, sweepStart, sweepEnd);
    ASSERT_GE(zeroMark, 0.0) << "no red part of the scale found";
    EXPECT_NEAR(0.0, angleDifference(needleAngle, zeroMark), kTolerance)
        << needle << ": the needle of frame " << zeroFrame << " points at " << needleAngle
        << " degrees, the 0 mark stands at " << zeroMark;
}

void expectCellsDiffer(const char* image, const std::vector<std::pair<Cell, Cell>>& pairs)
{
    const ResourceImage pixels(image);
    ASSERT_TRUE(pixels.isLoaded()) << image;
    for (const auto& [a, b] : pairs) {
        EXPECT_GT(cellDifference(pixels, a, b), 0.01)
            << image << ": cell (" << a.column << ", " << a.row << ") looks like (" << b.column << ", " << b.row << ")";
    }
}

} // namespace TarnTest

#include "tests/products/support/ProductPictureChecks.h"

#include <gtest/gtest.h>

namespace {

// The standard knobs start at 130 degrees and turn through 280.
TEST(HalvorskPictures, StandardKnobFramesShowThePointerAtTheKnobAngle)
{
    TarnTest::expectKnobPointerAngles("knob_small.png", 95, {{0, 130.0}, {47, 270.0}, {94, 50.0}});
}

// The needle value of 0 VU is 0.674; the needle rectangle lies at (655, 123).
TEST(HalvorskPictures, NeedleOfZeroVuPointsAtTheZeroMark)
{
    TarnTest::expectNeedleAtZeroMark("vu_needle.png", 101, 1310.0, 246.0, 0.674);
}

// The power light and the power pointer show off and on apart.
TEST(HalvorskPictures, PowerShowsItsStatesApart)
{
    using TarnTest::Cell;
    TarnTest::expectCellsDiffer("power_light.png", {{Cell {0, 1, 0, 2}, Cell {0, 1, 1, 2}}});
    TarnTest::expectCellsDiffer("pointer_big.png", {{Cell {0, 1, 0, 2}, Cell {0, 1, 1, 2}}});
}

} // namespace

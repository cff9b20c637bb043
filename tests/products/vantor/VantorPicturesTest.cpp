#include "tests/products/support/ProductPictureChecks.h"

#include <gtest/gtest.h>

namespace {

// The large knobs start at 120 degrees and turn through 300.
TEST(VantorPictures, LargeKnobFramesShowThePointerAtTheKnobAngle)
{
    TarnTest::expectKnobPointerAngles("knob_large.png", 101, {{0, 120.0}, {50, 270.0}, {100, 60.0}});
}

// The needle value of 0 VU is six ninths of the travel; the needle rectangle lies at (136, 79).
TEST(VantorPictures, NeedleOfZeroVuPointsAtTheZeroMark)
{
    TarnTest::expectNeedleAtZeroMark("vu_needle.png", 101, 272.0, 158.0, 0.6666667);
}

// Power, the Monitor lamp in both columns and the external-sidechain button show off and on
// apart; the lamp's columns differ while it is on.
TEST(VantorPictures, ButtonsAndLampsShowTheirStatesApart)
{
    using TarnTest::Cell;
    TarnTest::expectCellsDiffer("power.png", {{Cell {0, 1, 0, 2}, Cell {0, 1, 1, 2}}});
    TarnTest::expectCellsDiffer("ext_button.png", {{Cell {0, 1, 0, 2}, Cell {0, 1, 1, 2}}});
    TarnTest::expectCellsDiffer("listen_lamp.png", {{Cell {0, 2, 0, 2}, Cell {0, 2, 1, 2}},
                                                    {Cell {1, 2, 0, 2}, Cell {1, 2, 1, 2}},
                                                    {Cell {0, 2, 1, 2}, Cell {1, 2, 1, 2}}});
}

} // namespace

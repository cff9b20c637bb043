#include "tests/products/support/ImageMeasures.h"
#include "tests/products/support/ProductPictureChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using TarnTest::Cell;
using TarnTest::ResourceImage;

constexpr int kTapeFrames = 71;

// The big knobs start at 120 degrees and turn through 300.
TEST(RhovelPictures, BigKnobFramesShowThePointerAtTheKnobAngle)
{
    TarnTest::expectKnobPointerAngles("big_knob.png", 101, {{0, 120.0}, {50, 270.0}, {100, 60.0}});
}

// The transport and speed keys show off and on apart.
TEST(RhovelPictures, KeysShowTheirStatesApart)
{
    for (const char* keys : {"transport_buttons.png", "speed_buttons.png"})
        TarnTest::expectCellsDiffer(keys, {{Cell {0, 1, 0, 2}, Cell {0, 1, 1, 2}}});
}

Cell tapeFrame(int column, int frame)
{
    return {column, 2, frame, kTapeFrames};
}

// Frame 70 leads back to frame 0 by the same step as any frame to the next, in both columns,
// and the frames do turn: two steps change more than one.
TEST(RhovelPictures, CassetteFramesMakeOneSeamlessTurn)
{
    const ResourceImage tape("tape_animation.png");
    ASSERT_TRUE(tape.isLoaded());
    for (int column = 0; column < 2; ++column) {
        std::vector<double> steps;
        for (int frame = 0; frame + 1 < kTapeFrames; ++frame)
            steps.push_back(TarnTest::cellDifference(tape, tapeFrame(column, frame), tapeFrame(column, frame + 1)));
        const auto [smallest, largest] = std::minmax_element(steps.begin(), steps.end());
        const double wrap = TarnTest::cellDifference(tape, tapeFrame(column, kTapeFrames - 1), tapeFrame(column, 0));
        EXPECT_GT(*smallest, 0.0) << "column " << column;
        EXPECT_GE(wrap, *smallest * 0.8) << "column " << column;
        EXPECT_LE(wrap, *largest * 1.2) << "column " << column;
        EXPECT_GT(TarnTest::cellDifference(tape, tapeFrame(column, 0), tapeFrame(column, 2)), *largest)
            << "column " << column;
    }
}

// The left column, shown while Power is on, is lit; the right one is dimmed.
TEST(RhovelPictures, CassetteIsDimmedInTheRightColumn)
{
    const ResourceImage tape("tape_animation.png");
    ASSERT_TRUE(tape.isLoaded());
    for (int frame : {0, 35, 70})
        EXPECT_LT(TarnTest::meanLuminance(tape, tapeFrame(1, frame)),
                  0.7 * TarnTest::meanLuminance(tape, tapeFrame(0, frame)));
}

} // namespace

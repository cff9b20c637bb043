/*
 * Checks the corner brackets that the highlight mix-in draws, by playing its output into a
 * recording context and comparing the strokes. A test sets a colour and perhaps a new rectangle,
 * then draws through drawnSegments. The recorded segments give the geometry, and the recorded
 * paths give the colour, width and mode in force at each stroke. Colour and rectangle are kept by
 * the highlight between calls, so the setters must run before the draw that is meant to show them.
 */
#include "tests/editor/controls/RecordingDrawDevice.h"

#include "editor/controls/TarnControlHighlight.h"

#include <gtest/gtest.h>

using namespace VSTGUI;
using TarnLib::TarnControlHighlight;

namespace TarnTest {
namespace {

// The mix-in on its own, as a control carries it.
class Highlight : public TarnControlHighlight
{
public:
    using TarnControlHighlight::TarnControlHighlight;
};

std::vector<CRect> drawnSegments(Highlight& highlight, RecordingContext& context)
{
    highlight.drawHighlight(context.get());
    return context.device.strokedSegments();
}

TEST(TarnControlHighlightTest, DrawsFourPixelBracketsInsideTheCorners)
{
    Highlight highlight(CRect(10, 10, 50, 50));
    ASSERT_TRUE(highlight.setHighlightColor(kBlueCColor));
    RecordingContext context;
    context->setLineStyle(kLineOnOffDash);
    // Each CRect holds a stroke as start point and end point. The right and bottom edges of the
    // rectangle lie outside it, so 50 becomes 49, and four pixels back from there is 45. Every
    // bracket runs from the end of its vertical arm to the corner, then along the horizontal arm.
    // The comparison is of whole vectors, so the corner order counts too.
    const std::vector<CRect> expected = {
        CRect(10, 14, 10, 10), CRect(10, 10, 14, 10), // top left
        CRect(10, 45, 10, 49), CRect(10, 49, 14, 49), // bottom left
        CRect(49, 14, 49, 10), CRect(49, 10, 45, 10), // top right
        CRect(49, 45, 49, 49), CRect(49, 49, 45, 49), // bottom right
    };
    EXPECT_EQ(expected, drawnSegments(highlight, context));
    for (const RecordingDrawDevice::Path& path : context.device.paths) {
        EXPECT_EQ(kBlueCColor, path.state.frameColor);
        EXPECT_DOUBLE_EQ(1., path.state.lineWidth);
        EXPECT_EQ(kAntiAliasing | kNonIntegralMode, path.state.drawMode);
        // The context's line style is used as it stands.
        EXPECT_EQ(kLineOnOffDash, path.state.lineStyle);
    }
    // The drawing state is left as set.
    EXPECT_EQ(kBlueCColor, context->getFrameColor());
    EXPECT_DOUBLE_EQ(1., context->getLineWidth());
}

TEST(TarnControlHighlightTest, OnlyTheNoneColourDrawsNothing)
{
    struct Case
    {
        CColor color;
        size_t segments;
    };
    // Only white with zero alpha suppresses the brackets. Transparent black has zero alpha as well
    // and still yields eight strokes, so the decision rests on the whole colour and not on its
    // alpha.
    const Case cases[] = {
        {CColor(255, 255, 255, 0), 0},
        {CColor(0, 0, 0, 0), 8},
        {CColor(255, 255, 255, 255), 8},
        {CColor(255, 0, 0, 255), 8},
    };
    for (const Case& c : cases) {
        Highlight highlight(CRect(0, 0, 20, 20));
        highlight.setHighlightColor(c.color);
        RecordingContext context;
        EXPECT_EQ(c.segments, drawnSegments(highlight, context).size())
            << int(c.color.red) << " " << int(c.color.green) << " " << int(c.color.blue) << " " << int(c.color.alpha);
    }
    Highlight fresh(CRect(0, 0, 20, 20));
    EXPECT_EQ(TarnControlHighlight::kNoHighlight, fresh.getHighlightColor());
    RecordingContext context;
    EXPECT_TRUE(drawnSegments(fresh, context).empty());
}

TEST(TarnControlHighlightTest, AColourChangeIsReportedOnlyWhenAByteDiffers)
{
    Highlight highlight(CRect(0, 0, 20, 20));
    // A new highlight already holds this colour, so setting it reports no change.
    EXPECT_FALSE(highlight.setHighlightColor(CColor(255, 255, 255, 0)));
    // Each colour differs from the one before in a single byte: alpha goes from 0 to 1, then red,
    // green and blue drop to 254 in turn. A comparison that skipped one channel would fail at that
    // step.
    const CColor sequence[] = {
        CColor(255, 255, 255, 1),
        CColor(254, 255, 255, 1),
        CColor(254, 254, 255, 1),
        CColor(254, 254, 254, 1),
    };
    for (const CColor& color : sequence) {
        EXPECT_TRUE(highlight.setHighlightColor(color));
        EXPECT_FALSE(highlight.setHighlightColor(color));
        EXPECT_EQ(color, highlight.getHighlightColor());
    }
}

TEST(TarnControlHighlightTest, TheRectangleMovesTheBracketsWithoutDrawing)
{
    Highlight highlight(CRect(0, 0, 20, 20));
    highlight.setHighlightRect(CRect(100, 200, 124, 224));
    EXPECT_EQ(CRect(100, 200, 124, 224), highlight.getHighlightRect());
    highlight.setHighlightColor(kGreenCColor);
    RecordingContext context;
    const std::vector<CRect> segments = drawnSegments(highlight, context);
    ASSERT_EQ(8u, segments.size());
    EXPECT_EQ(CRect(100, 204, 100, 200), segments.front());
    // The last stroke belongs to the bottom right corner: 124 - 1 = 123 and 224 - 1 = 223, with
    // the arm ending at 123 - 4 = 119.
    EXPECT_EQ(CRect(123, 223, 119, 223), segments.back());
}

} // namespace
} // namespace TarnTest

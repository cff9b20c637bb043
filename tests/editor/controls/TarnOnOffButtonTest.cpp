/*
 * Exercises a two-state bitmap button through mouse events, direct draws and a full offscreen
 * render. The fixture places one button in a frame, with a listener that records values and an
 * editor that records the begin and end of edits, so a press can be followed from the mouse to
 * both. Draw tests use a recording context to read which part of the bitmap was picked. The last
 * test goes without the fixture and looks at real pixels, which shows that the bitmap keeps its
 * own image data.
 */
#include "tests/editor/controls/ControlFixture.h"
#include "tests/editor/controls/RecordingDrawDevice.h"
#include "tests/sdk/vstgui/PngTestImage.h"

#include "editor/controls/TarnBitmap.h"
#include "editor/controls/TarnOnOffButton.h"

#include "sdk/vstgui/coffscreenimage.h"

using namespace VSTGUI;
using TarnLib::TarnOnOffButton;

namespace TarnTest {
namespace {

constexpr int32 kTag = 3;

// 48 x 96 pixels at scale 2: two columns of 24 x 48, each red (off) above blue (on).
const std::vector<unsigned char>& twoStatePng()
{
    // Built on the first call and shared by later ones, so callers that want to alter the bytes
    // must work on a copy.
    static const std::vector<unsigned char> png =
        VSTGUITest::makePng(48, 96, [](uint32, uint32 y) { return y < 48 ? kRedCColor : kBlueCColor; });
    return png;
}

SharedPointer<TarnLib::TarnBitmap> twoStateBitmap()
{
    return TarnLib::makeMemoryBitmap(twoStatePng().data(), static_cast<uint32>(twoStatePng().size()), 2.0);
}

// A 24 x 24 power button at (10, 10), style 0 as the editors make it.
class OnOffButtonTest : public ControlFixture
{
protected:
    // The bitmap has to be declared before the button, because members are initialised in
    // declaration order and the button's constructor takes it.
    SharedPointer<TarnLib::TarnBitmap> bitmap {twoStateBitmap()};
    TarnOnOffButton* button {add(new TarnOnOffButton(CRect(10, 10, 34, 34), &listener, kTag, bitmap, 0))};
};

TEST_F(OnOffButtonTest, APressTogglesAsOneGestureAndTheReleaseChangesNothing)
{
    // The button starts at 0, so three presses give 1, 0 and 1.
    const float expected[] = {1.f, 0.f, 1.f};
    for (const float value : expected) {
        // The records are emptied before each press, so the counts checked after the release cover
        // this gesture alone.
        listener.values.clear();
        frame.editor.events.clear();
        frame.down(20, 20);
        EXPECT_FLOAT_EQ(value, button->getValue());
        EXPECT_EQ(std::vector<float>({value}), listener.values);
        EXPECT_EQ(std::vector<std::string>({"begin 3", "end 3"}), frame.editor.events);
        frame.up(20, 20);
        EXPECT_FLOAT_EQ(value, button->getValue());
        EXPECT_EQ(1u, listener.values.size());
        EXPECT_EQ(2u, frame.editor.events.size());
    }
    // The third press left the value at 1, and a right click must not toggle it.
    frame.click(20, 20, kRButton);
    EXPECT_FLOAT_EQ(1.f, button->getValue());
}

TEST_F(OnOffButtonTest, TheMaximumShowsTheLowerHalfAndTheOffsetPicksTheColumn)
{
    struct Case
    {
        float value;
        CPoint offset;
        CPoint source;
    };
    // Only the maximum adds the height of one state, 24, to the source's y: offset (24, 0) gives
    // (24, 24) at value 1 and (24, 0) at value 0. The values 0.5 and 0.999 guard against rounding,
    // since both must still show the upper half.
    const Case cases[] = {
        {0.f, CPoint(0, 0), CPoint(0, 0)},    {1.f, CPoint(0, 0), CPoint(0, 24)},   {0.5f, CPoint(0, 0), CPoint(0, 0)},
        {0.999f, CPoint(0, 0), CPoint(0, 0)}, {1.f, CPoint(24, 0), CPoint(24, 24)}, {0.f, CPoint(24, 0), CPoint(24, 0)},
    };
    // The size is in points: 48 x 96 pixels divided by the scale of 2.
    EXPECT_EQ(CPoint(24, 48), bitmap->getSize());
    for (const Case& c : cases) {
        button->setBitmapOffset(c.offset);
        button->setValue(c.value);
        RecordingContext context;
        button->draw(context.get());
        ASSERT_EQ(1u, context.device.bitmaps.size());
        EXPECT_EQ(c.source, context.device.bitmaps[0].offset) << "value " << c.value;
        EXPECT_EQ(CRect(10, 10, 34, 34), context.device.bitmaps[0].dest);
        EXPECT_FLOAT_EQ(1.f, context.device.bitmaps[0].alpha);
        EXPECT_TRUE(context.device.paths.empty());
        // Drawing must also clear the dirty flag, or the view would keep asking for a redraw.
        EXPECT_FALSE(button->isDirty());
    }
}

TEST_F(OnOffButtonTest, TheHighlightIsDrawnWithOrWithoutABitmap)
{
    button->setHighlightColor(kYellowCColor);
    RecordingContext withBitmap;
    button->draw(withBitmap.get());
    EXPECT_EQ(1u, withBitmap.device.bitmaps.size());
    EXPECT_EQ(8u, withBitmap.device.strokedSegments().size());

    // This button lives on the stack and is never added to a frame, which would otherwise take
    // ownership of it. It also has no listener, so drawing has to work without either.
    TarnOnOffButton bare(CRect(0, 0, 24, 24), nullptr, kTag, nullptr, 0);
    bare.setHighlightColor(kYellowCColor);
    RecordingContext withoutBitmap;
    bare.draw(withoutBitmap.get());
    EXPECT_TRUE(withoutBitmap.device.bitmaps.empty());
    EXPECT_EQ(8u, withoutBitmap.device.strokedSegments().size());
}

TEST_F(OnOffButtonTest, OffsetChangesRedrawSizeChangesMoveTheHighlightAndCopiesKeepBoth)
{
    EXPECT_EQ(TarnLib::TarnControlHighlight::kNoHighlight, button->getHighlightColor());
    EXPECT_EQ(CRect(10, 10, 34, 34), button->getHighlightRect());
    const auto move = [this](const CPoint& offset) { button->setBitmapOffset(offset); };
    EXPECT_EQ(panel->redrawsOfOffsetMoves(move, CPoint(24, 0)), std::vector<size_t>({0, 1, 0}));

    // Only the view size is set here; the highlight rectangle has to follow by itself.
    button->setViewSize(CRect(40, 10, 64, 34));
    EXPECT_EQ(CRect(40, 10, 64, 34), button->getHighlightRect());
    button->setHighlightColor(kRedCColor);
    // The copy arrives with one reference of its own, which owned takes over without adding
    // another. The offset expected below is the one left by the moves above.
    const auto copy = owned(static_cast<TarnOnOffButton*>(button->newCopy()));
    EXPECT_EQ(CPoint(24, 0), copy->getBitmapOffset());
    EXPECT_EQ(kRedCColor, copy->getHighlightColor());
    EXPECT_EQ(CRect(40, 10, 64, 34), copy->getHighlightRect());
}

TEST(TarnOnOffButtonRenderTest, ShowsTheChosenHalfOfABitmapWhoseBytesAreGone)
{
    VSTGUITest::TestFrame frame(CRect(0, 0, 24, 24));
    std::vector<unsigned char> bytes = twoStatePng();
    const auto bitmap = TarnLib::makeMemoryBitmap(bytes.data(), static_cast<uint32>(bytes.size()), 2.0);
    // The local copy of the PNG is zeroed and then freed before anything is drawn, so a bitmap
    // that had only kept the pointer could not show the right colours. The shared bytes from
    // twoStatePng stay intact.
    bytes.assign(bytes.size(), 0);
    bytes.clear();
    bytes.shrink_to_fit();
    auto* button = new TarnOnOffButton(CRect(0, 0, 24, 24), nullptr, kTag, bitmap, 0);
    frame->addView(button);
    EXPECT_EQ(kRedCColor, COffscreenImage::render(frame.get()).getPixel(12, 12));
    button->setValue(1.f);
    EXPECT_EQ(kBlueCColor, COffscreenImage::render(frame.get()).getPixel(12, 12));
}

} // namespace
} // namespace TarnTest

#include "tests/editor/controls/ControlFixture.h"
#include "tests/editor/controls/RecordingDrawDevice.h"
#include "tests/sdk/vstgui/PngTestImage.h"

#include "editor/controls/TarnAnimKnob.h"
#include "editor/controls/TarnBitmap.h"

using namespace VSTGUI;
using TarnLib::TarnAnimKnob;

namespace TarnTest {
namespace {

constexpr int32 kImages = 101;
// Logical size of the filmstrip knob and of one of its images.
constexpr CCoord kImageSize = 8;
constexpr int32 kTag = 7;

// A filmstrip of kImages images at scale 2, as the editors' pictures are.
SharedPointer<TarnLib::TarnBitmap> filmstrip()
{
    static const std::vector<unsigned char> png =
        VSTGUITest::makePng(16, 16 * kImages, [](uint32, uint32) { return kBlackCColor; });
    return TarnLib::makeMemoryBitmap(png.data(), static_cast<uint32>(png.size()), 2.0);
}

// The filmstrip position from which the knob draws its one picture.
CPoint drawnSource(TarnAnimKnob& knob)
{
    RecordingContext context;
    knob.draw(context.get());
    if (context.device.bitmaps.size() != 1)
        return CPoint(-1, -1);
    EXPECT_EQ(knob.getViewSize(), context.device.bitmaps[0].dest);
    EXPECT_FLOAT_EQ(1.f, context.device.bitmaps[0].alpha);
    return context.device.bitmaps[0].offset;
}

CPoint imageStart(int32 image)
{
    return CPoint(0, image * kImageSize);
}

class FilmstripKnobTest : public ::testing::Test
{
protected:
    SharedPointer<TarnLib::TarnBitmap> bitmap {filmstrip()};
    TarnAnimKnob knob {CRect(0, 0, kImageSize, kImageSize), nullptr, kTag, bitmap};
};

TEST_F(FilmstripKnobTest, EveryHundredthOfTheRangeShowsItsOwnImage)
{
    ASSERT_EQ(kImages, knob.getNumSubPixmaps());
    // The editor hands the knob the float of the parameter's double; values such as 0.29 then
    // fall a hair below their image boundary.
    for (int32 image = 0; image < kImages; ++image) {
        knob.setValueNormalized(static_cast<float>(image / 100.));
        EXPECT_EQ(imageStart(image), drawnSource(knob)) << "value " << image << "/100";
    }
    EXPECT_FALSE(knob.isDirty());
}

TEST_F(FilmstripKnobTest, OffsetInverseFlagAndDegenerateValuesPickTheirSource)
{
    struct Case
    {
        const char* name;
        float value;
        CPoint offset;
        bool inverse;
        CCoord imageHeight;
        CPoint source;
    };
    const Case cases[] = {
        {"offset column", 0.5f, CPoint(8, 0), false, kImageSize, CPoint(8, 50 * kImageSize)},
        {"offset rows", 1.f, CPoint(0, 3), false, kImageSize, CPoint(0, 100 * kImageSize + 3)},
        {"inverse at 0: second-to-last image", 0.f, CPoint(0, 0), true, kImageSize, imageStart(99)},
        {"inverse at 1: first image", 1.f, CPoint(0, 0), true, kImageSize, imageStart(0)},
        {"no image height", 0.7f, CPoint(3, 5), false, 0, CPoint(3, 5)},
        {"image less than a pixel high", 0.7f, CPoint(3, 5), false, 0.5, CPoint(3, 5)},
    };
    for (const Case& c : cases) {
        TarnAnimKnob candidate(CRect(0, 0, kImageSize, kImageSize), nullptr, kTag, bitmap);
        candidate.setHeightOfOneImage(c.imageHeight);
        candidate.setInverseBitmap(c.inverse);
        candidate.setBitmapOffset(c.offset);
        candidate.setValue(c.value);
        EXPECT_EQ(c.source, drawnSource(candidate)) << c.name;
    }

    // A value below the minimum (the range moved above it) normalises below 0: the first image.
    knob.setValue(0.5f);
    knob.setMin(0.6f);
    ASSERT_LT(knob.getValueNormalized(), 0.f);
    knob.setBitmapOffset(CPoint(2, 1));
    EXPECT_EQ(CPoint(2, 1), drawnSource(knob));
}

TEST_F(FilmstripKnobTest, TheHighlightIsDrawnWithThePicture)
{
    RecordingContext plain;
    knob.draw(plain.get());
    EXPECT_TRUE(plain.device.paths.empty());

    knob.setHighlightColor(kBlueCColor);
    RecordingContext highlighted;
    knob.draw(highlighted.get());
    EXPECT_EQ(1u, highlighted.device.bitmaps.size());
    EXPECT_EQ(8u, highlighted.device.strokedSegments().size());

    TarnAnimKnob empty(CRect(0, 0, 20, 20), nullptr, kTag, nullptr);
    empty.setHighlightColor(kRedCColor);
    RecordingContext withoutFilmstrip;
    empty.draw(withoutFilmstrip.get());
    EXPECT_TRUE(withoutFilmstrip.device.bitmaps.empty());
    EXPECT_EQ(8u, withoutFilmstrip.device.strokedSegments().size());
}

// A knob of 100 x 100 at (10, 10) in the panel, centre (60, 60), default 0.25.
class KnobTest : public ControlFixture
{
protected:
    KnobTest()
    {
        knob->setDefaultValue(0.25f);
        knob->setValue(0.9f);
    }

    TarnAnimKnob* knob {add(new TarnAnimKnob(CRect(10, 10, 110, 110), &listener, kTag, nullptr))};
};

TEST_F(KnobTest, ADoubleClickResetsWithinTheRadiusAndTakesTheAngleOutside)
{
    struct Case
    {
        double radius;
        CPoint click;
        float value;
    };
    // With the default angles the left edge of the knob lies at 1/6 of the range.
    const float left = 1.f / 6.f;
    const Case cases[] = {
        {-1., CPoint(10, 60), 0.25f}, // the initial radius: always the default
        {0., CPoint(10, 60), 0.25f},  // no radius: always the default
        {44., CPoint(60, 70), 0.25f}, // 10 pixels from the centre
        {44., CPoint(17, 60), 0.25f}, // 43 pixels
        {44., CPoint(16, 60), left},  // exactly on the radius
        {44., CPoint(10, 60), left},  // 50 pixels
        {44., CPoint(60, 10), 0.5f},  // 50 pixels straight up: the middle
    };
    for (const Case& c : cases) {
        knob->setResetRadius(c.radius);
        knob->setValue(0.9f);
        listener.values.clear();
        frame.editor.events.clear();
        EXPECT_EQ(kMouseEventHandled, frame.down(c.click.x, c.click.y, kLButton | kDoubleClick));
        frame.up(c.click.x, c.click.y, kLButton | kDoubleClick);
        EXPECT_NEAR(c.value, knob->getValue(), 1e-6)
            << "radius " << c.radius << " at " << c.click.x << ", " << c.click.y;
        // One edit gesture, as a drag gives.
        ASSERT_EQ(1u, listener.values.size());
        EXPECT_NEAR(c.value, listener.values[0], 1e-6);
        EXPECT_EQ(std::vector<std::string>({"begin 7", "end 7"}), frame.editor.events);
        EXPECT_FALSE(knob->isEditing());
    }
}

TEST_F(KnobTest, ASingleClickDragsAsTheBaseKnob)
{
    knob->setResetRadius(44.);
    knob->setValue(0.5f);
    frame.down(60, 60);
    frame.move(60, 10); // 50 of the 200 pixels of the linear mode
    frame.up(60, 10);
    EXPECT_NEAR(0.75f, knob->getValue(), 1e-6);
    EXPECT_EQ(std::vector<std::string>({"begin 7", "end 7"}), frame.editor.events);
}

TEST_F(KnobTest, AWheelStepIsRememberedForAHundredMilliseconds)
{
    utils().tick = 5000;
    EXPECT_FALSE(knob->wheelActive());
    EXPECT_TRUE(frame.wheel(60, 60, -1.f));
    EXPECT_NEAR(0.8f, knob->getValue(), 1e-6);
    for (const uint32 tick : {5000u, 5001u, 5100u}) {
        utils().tick = tick;
        EXPECT_TRUE(knob->wheelActive()) << tick;
        knob->onIdle();
    }
    utils().tick = 5101;
    EXPECT_FALSE(knob->wheelActive());
    knob->onIdle();
    // The idle call ended the memory itself: the same step time no longer counts.
    utils().tick = 5100;
    EXPECT_FALSE(knob->wheelActive());

    // A new step starts a new window.
    utils().tick = 6000;
    frame.wheel(60, 60, 1.f);
    utils().tick = 6100;
    EXPECT_TRUE(knob->wheelActive());
    utils().tick = 6101;
    EXPECT_FALSE(knob->wheelActive());
}

TEST_F(KnobTest, OnlyHandledWheelStepsAreRememberedAndAttachingForgetsThem)
{
    knob->setMouseEnabled(false);
    EXPECT_FALSE(knob->onWheel(CPoint(60, 60), kMouseWheelAxisY, 1.f, 0));
    EXPECT_FALSE(knob->wheelActive());
    knob->setMouseEnabled(true);

    EXPECT_TRUE(knob->onWheel(CPoint(60, 60), kMouseWheelAxisY, 1.f, 0));
    EXPECT_TRUE(knob->wheelActive());
    panel->removeView(knob, false);
    EXPECT_TRUE(knob->wheelActive());
    panel->addView(knob);
    EXPECT_FALSE(knob->wheelActive());
}

TEST_F(KnobTest, OffsetChangesRedrawAndTheHighlightFollowsTheSize)
{
    const auto move = [this](const CPoint& offset) { knob->setBitmapOffset(offset); };
    EXPECT_EQ(panel->redrawsOfOffsetMoves(move, CPoint(100, 0)), std::vector<size_t>({0, 1, 0}));
    EXPECT_EQ(CPoint(100, 0), knob->getBitmapOffset());

    EXPECT_EQ(CRect(10, 10, 110, 110), knob->getHighlightRect());
    knob->setViewSize(CRect(20, 30, 60, 70));
    EXPECT_EQ(CRect(20, 30, 60, 70), knob->getHighlightRect());
}

TEST_F(KnobTest, ACopyKeepsOffsetRadiusHighlightAndWheelMemory)
{
    knob->setBitmapOffset(CPoint(40, 0));
    knob->setResetRadius(44.);
    knob->setHighlightColor(kGreenCColor);
    knob->setHighlightRect(CRect(1, 2, 3, 4));
    knob->onWheel(CPoint(60, 60), kMouseWheelAxisY, 1.f, 0);
    const auto copy = owned(static_cast<TarnAnimKnob*>(knob->newCopy()));
    EXPECT_EQ(CPoint(40, 0), copy->getBitmapOffset());
    EXPECT_DOUBLE_EQ(44., copy->getResetRadius());
    EXPECT_EQ(kGreenCColor, copy->getHighlightColor());
    EXPECT_EQ(CRect(1, 2, 3, 4), copy->getHighlightRect());
    EXPECT_TRUE(copy->wheelActive());
}

} // namespace
} // namespace TarnTest

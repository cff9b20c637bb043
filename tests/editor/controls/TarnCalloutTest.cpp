/*
 * Checks a text box that shows at once but hides with a delay, and what it draws.
 * setVisible(false) only notes a request at the current tick; a later onIdle hides the box once
 * the delay has passed, and setVisible(true) in between cancels the request. The tests set the
 * shared tick by hand and mostly call onIdle themselves, so no real time passes. The drawing tests
 * need no frame: they draw a free-standing callout into a RecordingContext and compare the
 * recorded paths and texts.
 */
#include "tests/editor/controls/ControlFixture.h"
#include "tests/editor/controls/RecordingDrawDevice.h"
#include "tests/sdk/vstgui/PngTestImage.h"

#include "editor/controls/TarnBitmap.h"
#include "editor/controls/TarnCallout.h"

#ifndef _WIN32
#include "sdk/vst3/TimerPump.h"
#endif

#include <algorithm>

using namespace VSTGUI;
using TarnLib::TarnCallout;

namespace TarnTest {
namespace {

// The value of a multi-character literal is implementation-defined, so it is only compared with
// itself.
constexpr int32 kTag = 'Gain';

TEST(TarnCalloutLookTest, StartsHiddenWithItsLook)
{
    const auto callout = owned(new TarnCallout(CRect(0, 0, 70, 18), kTag));
    EXPECT_EQ(kTag, callout->getTag());
    EXPECT_EQ(nullptr, callout->getListener());
    EXPECT_EQ("", callout->getText());
    EXPECT_EQ("", callout->getPrefix());
    EXPECT_EQ(400u, callout->getHideDelay());
    EXPECT_FALSE(callout->isHidePending());
    EXPECT_FALSE(callout->isVisible());
    EXPECT_FALSE(callout->getMouseEnabled());
    // The delayed hide is carried out in onIdle, so a callout without idle calls would stay up
    // after a request.
    EXPECT_TRUE(callout->wantsIdle());
    ASSERT_NE(nullptr, callout->getFont());
    EXPECT_EQ("Arial", callout->getFont()->getName());
    EXPECT_DOUBLE_EQ(11., callout->getFont()->getSize());
    EXPECT_EQ(kNormalFace, callout->getFont()->getStyle());
    EXPECT_EQ(CColor(0, 0, 0, 255), callout->getFontColor());
    EXPECT_EQ(CColor(0, 0, 0, 255), callout->getFrameColor());
    EXPECT_EQ(CColor(255, 255, 255, 40), callout->getBackColor());
    EXPECT_DOUBLE_EQ(1., callout->getFrameWidth());
    EXPECT_EQ(kCenterText, callout->getHoriAlign());
    EXPECT_EQ(0, callout->getStyle());
}

// A callout in the panel, shown as an edit begins.
class CalloutTest : public ControlFixture
{
protected:
    CalloutTest() { callout->setVisible(true); }

    // Hides at `tick` + `delay`: still visible at that tick, hidden at the first idle after it.
    void expectHiddenAfter(uint32 tick, uint32 delay)
    {
        // The delay must be exceeded, not just reached: a request at 2000 with a delay of 400
        // leaves the box up at 2400 and hides it at 2401.
        utils().tick = tick + delay;
        callout->onIdle();
        EXPECT_TRUE(callout->isVisible()) << "delay " << delay;
        EXPECT_TRUE(callout->isHidePending());
        utils().tick = tick + delay + 1;
        callout->onIdle();
        EXPECT_FALSE(callout->isVisible()) << "delay " << delay;
        EXPECT_FALSE(callout->isHidePending());
    }

    // The base fixture is complete before this initialiser runs, so the panel exists when add is
    // called.
    TarnCallout* callout {add(new TarnCallout(CRect(15, 84, 85, 102), kTag))};
};

TEST_F(CalloutTest, AHideRequestTakesEffectAtTheFirstIdleAfterTheDelay)
{
    // Even a delay of 0 waits for an idle call at a later tick: requested at 2000, the box is
    // still up at 2000 and goes at 2001.
    for (const uint32 delay : {400u, 0u, 1000u}) {
        callout->setHideDelay(delay);
        callout->setVisible(true);
        EXPECT_TRUE(callout->isVisible());
        // The tick is set before the request, because the delay counts from the tick at which
        // setVisible(false) is called.
        utils().tick = 2000;
        callout->setVisible(false);
        EXPECT_TRUE(callout->isVisible());
        expectHiddenAfter(2000, delay);
    }
}

TEST_F(CalloutTest, ANewShowBeforeTheDelayEndsKeepsTheBoxUp)
{
    utils().tick = 2000;
    callout->setVisible(false);
    utils().tick = 2399;
    callout->onIdle();
    // Drops what earlier calls invalidated, so that the check below sees only the effect of
    // showing the box again.
    panel->invalidated.clear();
    callout->setVisible(true);
    EXPECT_FALSE(callout->isHidePending());
    // No flicker: the box was never hidden, so nothing is redrawn.
    EXPECT_TRUE(panel->invalidated.empty());
    // The cancelled request would have run out at 2401; a deadline left behind would hide the box
    // in this loop.
    for (const uint32 tick : {2401u, 3000u, 100000u}) {
        utils().tick = tick;
        callout->onIdle();
        EXPECT_TRUE(callout->isVisible()) << tick;
    }
    // The next release starts its own delay.
    callout->setVisible(false);
    // The loop left the tick at 100000, so this request keeps the box up to 100400 and hides it at
    // 100401.
    expectHiddenAfter(100000, 400);
}

#ifndef _WIN32
TEST_F(CalloutTest, TheIdleCallsOfVSTGUIHideItWhileItIsAttached)
{
    // Moving the tick hides nothing by itself. The test makes no onIdle call, so the hide shows
    // that the frame's idle timer reaches the attached callout.
    utils().tick = 2000;
    callout->setVisible(false);
    utils().tick = 2401;
    // The views' idle timer runs on the module's timer pump on Linux.
    Steinberg::TimerPump::instance().advance(CView::idleRate);
    EXPECT_FALSE(callout->isVisible());
}
#endif

TEST_F(CalloutTest, IdleCallsWithoutARequestChangeNothing)
{
    // The last tick is the largest 32-bit value: however much time seems to have passed, it must
    // not count as an expired delay when no hide was requested.
    for (const uint32 tick : {1u, 5000u, 0xFFFFFFFFu}) {
        utils().tick = tick;
        callout->onIdle();
        EXPECT_TRUE(callout->isVisible());
    }
}

TEST_F(CalloutTest, ClicksPassItByAndItNeverTakesFocus)
{
    // The callout refuses to be enabled for the mouse, so the click at (50, 90), which lies inside
    // its box, starts neither a text edit nor a gesture.
    callout->setMouseEnabled(true);
    EXPECT_FALSE(callout->getMouseEnabled());
    callout->setText("12.0 dB");
    frame.click(50, 90);
    EXPECT_EQ(nullptr, frame->getFocusView());
    EXPECT_FALSE(callout->isEditingText());
    EXPECT_TRUE(frame.editor.events.empty());
}

TEST_F(CalloutTest, ACopyKeepsPrefixPendingHideAndDelay)
{
    const auto prefixed = owned(new TarnCallout(CRect(0, 0, 70, 18), kTag, "Speed"));
    prefixed->setHideDelay(250);
    prefixed->setVisible(true);
    utils().tick = 3000;
    prefixed->setVisible(false);
    const auto copy = owned(static_cast<TarnCallout*>(prefixed->newCopy()));
    EXPECT_EQ("Speed", copy->getPrefix());
    EXPECT_EQ(250u, copy->getHideDelay());
    EXPECT_TRUE(copy->isHidePending());
    // The copy takes over the time of the request as well: 3000 plus the delay of 250 is exceeded
    // at 3251, without a setVisible call on the copy.
    utils().tick = 3251;
    copy->onIdle();
    EXPECT_FALSE(copy->isVisible());
}

TEST(TarnCalloutDrawTest, DrawsThePrefixABlankAndTheValueText)
{
    struct Case
    {
        const char* prefix;
        const char* text;
        std::vector<std::string> drawn;
    };
    // A null or empty prefix adds no leading blank, and an empty text without a prefix draws
    // nothing at all rather than an empty string.
    const Case cases[] = {
        {nullptr, "0.35 Hz", {"0.35 Hz"}},
        {"", "0.35 Hz", {"0.35 Hz"}},
        {"Speed", "0.35 Hz", {"Speed 0.35 Hz"}},
        {nullptr, "", {}},
    };
    for (const Case& c : cases) {
        const auto callout = owned(new TarnCallout(CRect(0, 0, 120, 18), kTag, c.prefix));
        callout->setText(c.text);
        RecordingContext context;
        callout->draw(context.get());
        EXPECT_EQ(c.drawn, context.device.texts) << (c.prefix ? c.prefix : "(null)");
        EXPECT_FALSE(callout->isDirty());
    }
}

TEST(TarnCalloutDrawTest, ThePrefixComesBeforeTheShortenedText)
{
    const auto callout = owned(new TarnCallout(CRect(0, 0, 40, 18), kTag, "Speed"));
    callout->setTextTruncateMode(CTextLabel::kTruncateTail);
    callout->setText("A rather long value text");
    // Where the cut falls depends on font measurements, so the expected text is built from the
    // callout's own result. The prefix is not part of what is shortened and appears whole.
    const std::string shortened = callout->getTruncatedText();
    ASSERT_FALSE(shortened.empty());
    RecordingContext context;
    callout->draw(context.get());
    EXPECT_EQ(std::vector<std::string>({"Speed " + shortened}), context.device.texts);
}

// The smallest rectangle around a path's points.
CRect bounds(const CGraphicsPath& path)
{
    // The box starts inside out, so the first point sets all four sides; a path without points
    // returns it unchanged.
    CRect box(1e9, 1e9, -1e9, -1e9);
    for (const CGraphicsPath::Element& element : path.getElements()) {
        // A Bezier element has two control points and an end point; the others are read as one
        // point, and a closing element is skipped. Control points can lie outside a curve, but
        // those of a rounded corner stay on the rectangle's edges.
        const int points = element.type == CGraphicsPath::Element::kBezierCurve ? 3 : 1;
        for (int i = 0; element.type != CGraphicsPath::Element::kCloseSubpath && i < points; ++i) {
            box.left = std::min(box.left, element.points[i].x);
            box.top = std::min(box.top, element.points[i].y);
            box.right = std::max(box.right, element.points[i].x);
            box.bottom = std::max(box.bottom, element.points[i].y);
        }
    }
    return box;
}

bool isCurved(const CGraphicsPath& path)
{
    // Rounded corners are made of Bezier curves, so a single one tells a round rectangle from a
    // plain one.
    return std::any_of(path.getElements().begin(), path.getElements().end(),
                       [](const auto& element) { return element.type == CGraphicsPath::Element::kBezierCurve; });
}

TEST(TarnCalloutDrawTest, TheBackgroundFollowsStyleAndFrameWidth)
{
    struct Case
    {
        const char* name;
        int32 style;
        CCoord frameWidth;
        double scale;
        CRect fill;       // device pixels
        CCoord lineWidth; // device pixels; 0: no frame is stroked
    };
    // The callout covers (10, 20, 110, 40); at scale 2 that is (20, 40, 220, 80) on the device.
    const Case cases[] = {
        {"framed", 0, 1., 1., CRect(10.5, 20.5, 109.5, 39.5), 1.},
        {"wide frame", 0, 4., 1., CRect(12, 22, 108, 38), 4.},
        {"negative width: one hairline", 0, -1., 2., CRect(20.5, 40.5, 219.5, 79.5), 1.},
        {"no frame", kNoFrame, 1., 1., CRect(10, 20, 110, 40), 0.},
        {"3D in", k3DIn, 1., 1., CRect(10, 20, 110, 40), 0.},
        {"3D out", k3DOut, 1., 1., CRect(10, 20, 110, 40), 0.},
        {"round, framed", kRoundRectStyle, 1., 1., CRect(10.5, 20.5, 109.5, 39.5), 1.},
        {"round, unframed: still inset", kRoundRectStyle | kNoFrame, 2., 1., CRect(11, 21, 109, 39), 0.},
    };
    for (const Case& c : cases) {
        const auto callout = owned(new TarnCallout(CRect(10, 20, 110, 40), kTag));
        callout->setStyle(c.style);
        callout->setFrameWidth(c.frameWidth);
        callout->setRoundRectRadius(4.);
        RecordingContext context(c.scale);
        callout->draw(context.get());
        const auto& paths = context.device.paths;
        // The fill is recorded first and the frame second. This has to be an ASSERT, since the
        // checks below index both entries.
        ASSERT_EQ(c.lineWidth > 0 ? 2u : 1u, paths.size()) << c.name;
        EXPECT_FALSE(paths[0].stroked) << c.name;
        EXPECT_EQ(CColor(255, 255, 255, 40), paths[0].state.fillColor) << c.name;
        // The non-integral mode keeps half-pixel edges such as 10.5 from being aligned to whole
        // pixels.
        EXPECT_EQ(kAntiAliasing | kNonIntegralMode, paths[0].state.drawMode) << c.name;
        EXPECT_EQ(c.fill, bounds(paths[0].path)) << c.name;
        EXPECT_EQ((c.style & kRoundRectStyle) != 0, isCurved(paths[0].path)) << c.name;
        if (c.lineWidth > 0) {
            EXPECT_TRUE(paths[1].stroked) << c.name;
            EXPECT_EQ(c.fill, bounds(paths[1].path)) << c.name;
            EXPECT_DOUBLE_EQ(c.lineWidth, paths[1].state.lineWidth) << c.name;
            EXPECT_EQ(CColor(0, 0, 0, 255), paths[1].state.frameColor) << c.name;
            EXPECT_EQ(kLineSolid, paths[1].state.lineStyle) << c.name;
        }
    }
}

TEST(TarnCalloutDrawTest, ATransparentCalloutDrawsOnlyItsTextAndNeverABitmap)
{
    static const std::vector<unsigned char> png = VSTGUITest::makePng(4, 4, [](uint32, uint32) { return kRedCColor; });
    const auto callout = owned(new TarnCallout(CRect(0, 0, 120, 18), kTag));
    // With a background set, an empty bitmap list shows that draw ignores it, not that there was
    // none to draw.
    callout->setBackground(TarnLib::makeMemoryBitmap(png.data(), static_cast<uint32>(png.size()), 1.).get());
    callout->setText("1.0 dB");
    RecordingContext opaque;
    callout->draw(opaque.get());
    EXPECT_TRUE(opaque.device.bitmaps.empty());
    // The two paths are the fill and the frame; transparency has to remove both, not just the
    // fill.
    EXPECT_EQ(2u, opaque.device.paths.size());

    callout->setTransparency(true);
    RecordingContext transparent;
    callout->draw(transparent.get());
    EXPECT_TRUE(transparent.device.paths.empty());
    EXPECT_TRUE(transparent.device.bitmaps.empty());
    EXPECT_EQ(std::vector<std::string>({"1.0 dB"}), transparent.device.texts);
}

} // namespace
} // namespace TarnTest

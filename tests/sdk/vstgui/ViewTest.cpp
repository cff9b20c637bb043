/*
 * Tests how views, containers and the frame work together: child order, attachment and ownership,
 * event routing, focus, zoom, idle calls and drawing. Probe views are placed in an offscreen
 * frame, events are sent in window pixels, and the probes record what arrives in their parent's
 * coordinates. Views belong to the container they are added to, so a test that looks at a probe
 * after its frame is gone holds its own reference. Outside Windows, further tests advance the
 * timer pump by hand and read back rendered pixels.
 */
#include "sdk/vstgui/cautolayoutcontainerview.h"
#include "sdk/vstgui/ccontrol.h"
#include "sdk/vstgui/coffscreenimage.h"
#include "tests/sdk/vstgui/TestFrame.h"

#ifndef _WIN32
#include "sdk/vst3/TimerPump.h"
#endif

#include <gtest/gtest.h>

using namespace VSTGUI;
using VSTGUITest::TestFrame;

namespace {

// A view that records what reaches it.
class ProbeView : public CView
{
public:
    explicit ProbeView(const CRect& size) : CView(size) {}

    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override
    {
        downs.push_back(where);
        lastButtons = buttons;
        // Handling the press is what brings the following moves and the release to this view.
        return kMouseEventHandled;
    }
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState&) override
    {
        moves.push_back(where);
        return kMouseEventHandled;
    }
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState&) override
    {
        ups.push_back(where);
        return kMouseEventHandled;
    }
    bool onWheel(const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                 const CButtonState& buttons) override
    {
        wheelAt = where;
        wheelAxis = axis;
        wheelDistance = distance;
        // Shared with onMouseDown, so it holds the buttons of whichever event came last.
        lastButtons = buttons;
        return true;
    }
    int32 onKeyDown(VstKeyCode& code) override
    {
        keys.push_back(code.character);
        // A nonzero result marks the key as used, which the frame passes on as true.
        return 1;
    }
    bool attached(CView* parent) override
    {
        ++attachCount;
        // The base call must stay, since it does the real attaching; the probe only counts. The
        // same goes for removed().
        return CView::attached(parent);
    }
    bool removed(CView* parent) override
    {
        ++removeCount;
        return CView::removed(parent);
    }
    void onIdle() override { ++idleCount; }
    void takeFocus() override { focused = true; }
    void looseFocus() override { focused = false; }

    std::vector<CPoint> downs, moves, ups;
    std::vector<int32> keys;
    CPoint wheelAt;
    CMouseWheelAxis wheelAxis {kMouseWheelAxisX};
    float wheelDistance {0};
    CButtonState lastButtons;
    int attachCount {0}, removeCount {0}, idleCount {0};
    bool focused {false};
};

class CountingLayout : public CAutoLayoutContainerView
{
public:
    using CAutoLayoutContainerView::CAutoLayoutContainerView;
    // Counts the requests and moves no children, so the tests see when a layout is asked for, not
    // its result.
    void layoutViews() override { ++layouts; }
    int layouts {0};
};

// A new probe of that size, added to the frame, which owns it.
ProbeView* addProbe(TestFrame& frame, const CRect& size)
{
    auto* probe = new ProbeView(size);
    frame->addView(probe);
    return probe;
}

TEST(CViewContainerTest, KeepsChildrenInOrderAndFindsThemByClass)
{
    TestFrame frame;
    auto* inner = new CViewContainer(CRect(0, 0, 100, 50));
    auto* control = new CControl(CRect(0, 0, 10, 10));
    auto* deepControl = new CControl(CRect(0, 0, 10, 10));
    auto* view = new CView(CRect(0, 0, 10, 10));
    inner->addView(deepControl);
    frame->addView(control);
    frame->addView(inner);
    // The second argument is the view to insert before, so the order becomes view, control, inner.
    frame->addView(view, control);
    ASSERT_EQ(3u, frame->getNbViews());
    EXPECT_EQ(view, frame->getView(0));
    EXPECT_EQ(control, frame->getView(1));
    EXPECT_EQ(inner, frame->getView(2));

    std::vector<CControl*> shallow;
    frame->getChildViewsOfType<CControl>(shallow);
    EXPECT_EQ(std::vector<CControl*>({control}), shallow);
    std::vector<CControl*> deep;
    // With true the search also enters inner and finds deepControl; without it only direct
    // children count. isChild takes the same flag.
    frame->getChildViewsOfType<CControl>(deep, true);
    EXPECT_EQ(std::vector<CControl*>({control, deepControl}), deep);
    EXPECT_TRUE(frame->isChild(deepControl, true));
    EXPECT_FALSE(frame->isChild(deepControl));
}

TEST(CViewContainerTest, AttachesAndRemovesChildrenWithTheFrame)
{
    auto* probe = new ProbeView(CRect(0, 0, 10, 10));
    // A second reference, so the probe can still be examined after the frame has destroyed its
    // tree.
    probe->remember();
    {
        TestFrame frame;
        auto* container = new CViewContainer(CRect(0, 0, 50, 50));
        // The container is not in a frame yet, so its child is not attached; adding the container
        // attaches both.
        container->addView(probe);
        EXPECT_FALSE(probe->isAttached());
        frame->addView(container);
        EXPECT_TRUE(probe->isAttached());
        EXPECT_EQ(frame.get(), probe->getFrame());
        EXPECT_EQ(container, probe->getParentView());
    }
    EXPECT_FALSE(probe->isAttached());
    EXPECT_EQ(1, probe->attachCount);
    EXPECT_EQ(1, probe->removeCount);
    // The tree gave up its one reference, leaving the test's own, which forget() releases.
    EXPECT_EQ(1, probe->getNbReference());
    probe->forget();
}

TEST(CViewContainerTest, EventsReachChildrenInTheirParentsCoordinates)
{
    TestFrame frame;
    auto* outer = new CViewContainer(CRect(20, 10, 120, 90));
    auto* inner = new CViewContainer(CRect(5, 5, 80, 70));
    auto* probe = new ProbeView(CRect(10, 10, 30, 30));
    inner->addView(probe);
    outer->addView(inner);
    frame->addView(outer);

    // The containers' offsets add up to (25, 15), so window point (37, 30) arrives as (12, 15).
    // The probe's own corner at (10, 10) is not subtracted.
    frame.down(20 + 5 + 12, 10 + 5 + 15, kLButton | kDoubleClick | kShift);
    ASSERT_EQ(1u, probe->downs.size());
    EXPECT_EQ(CPoint(12, 15), probe->downs[0]);
    EXPECT_TRUE(probe->lastButtons.isDoubleClick());
    EXPECT_EQ(kShift, probe->lastButtons.getModifierState());
    // Moves and the release go to the view that took the press, even outside it.
    frame.move(150, 95);
    frame.up(151, 96);
    ASSERT_EQ(1u, probe->moves.size());
    EXPECT_EQ(CPoint(150 - 25, 95 - 15), probe->moves[0]);
    ASSERT_EQ(1u, probe->ups.size());
    // This maps to (15, 25), inside the probe, yet it is not delivered: the release ended the
    // capture, and a plain move does not start one.
    frame.move(40, 40);
    EXPECT_EQ(1u, probe->moves.size());

    EXPECT_TRUE(frame.wheel(20 + 5 + 11, 10 + 5 + 11, 2.f, kControl));
    EXPECT_EQ(CPoint(11, 11), probe->wheelAt);
    EXPECT_EQ(kMouseWheelAxisY, probe->wheelAxis);
    EXPECT_FLOAT_EQ(2.f, probe->wheelDistance);
    EXPECT_EQ(kControl, probe->lastButtons.getModifierState());
    // This point lies outside the outer container, so no view takes the wheel.
    EXPECT_FALSE(frame.wheel(1, 1, 1.f));
}

TEST(CViewContainerTest, MouseAreaVisibilityAndMouseEnablingDecideWhoTakesAClick)
{
    TestFrame frame;
    ProbeView* below = addProbe(frame, CRect(0, 0, 100, 100));
    ProbeView* above = addProbe(frame, CRect(0, 0, 50, 50));
    // The mouse area may reach beyond the view: (55, 55) is outside its 50 by 50 size but inside
    // this area. The view added last is asked first, so it takes the click.
    above->setMouseableArea(CRect(0, 0, 60, 60));

    frame.click(55, 55);
    EXPECT_EQ(1u, above->downs.size());
    // A view with the mouse disabled, or a hidden one, lets the click through to the view beneath
    // it.
    above->setMouseEnabled(false);
    frame.click(10, 10);
    EXPECT_EQ(1u, below->downs.size());
    above->setMouseEnabled(true);
    above->setVisible(false);
    frame.click(10, 10);
    EXPECT_EQ(2u, below->downs.size());
    EXPECT_EQ(1u, above->downs.size());
}

TEST(CAutoLayoutContainerViewTest, LaysOutOnAttachChildChangesAndResizeWhileAttached)
{
    TestFrame frame;
    auto* layout = new CountingLayout(CRect(0, 0, 100, 24));
    auto* child = new CView(CRect(0, 0, 10, 10));
    layout->addView(child);
    layout->setViewSize(CRect(0, 0, 90, 24));
    // Neither adding a child nor resizing asks for a layout before the container is attached.
    // Attaching asks for one, and each later change for one more.
    EXPECT_EQ(0, layout->layouts);
    frame->addView(layout);
    EXPECT_EQ(1, layout->layouts);
    layout->addView(new CView(CRect(0, 0, 5, 5)));
    EXPECT_EQ(2, layout->layouts);
    layout->removeView(child);
    EXPECT_EQ(3, layout->layouts);
    layout->setViewSize(CRect(0, 0, 80, 24));
    EXPECT_EQ(4, layout->layouts);
}

TEST(CFrameTest, ZoomScalesSizeAndEveryEventCoordinate)
{
    TestFrame frame(CRect(0, 0, 200, 100));
    ProbeView* probe = addProbe(frame, CRect(50, 20, 70, 40));
    // The editor is asked about the new window size before the zoom takes effect: 200 by 100 at
    // 1.5 gives 300 by 150.
    ASSERT_TRUE(frame->setZoom(1.5));
    EXPECT_EQ(CRect(0, 0, 300, 150), frame->getViewSize());
    ASSERT_EQ(1u, frame.editor.sizeRequests.size());
    EXPECT_EQ(CRect(0, 0, 300, 150), frame.editor.sizeRequests[0]);
    // Window point (90, 45) is divided by 1.5 and reaches the probe as (60, 30); the probe's own
    // size stays unzoomed.
    frame.down(60 * 1.5, 30 * 1.5);
    ASSERT_EQ(1u, probe->downs.size());
    EXPECT_EQ(CPoint(60, 30), probe->downs[0]);
    EXPECT_EQ(CRect(50, 20, 70, 40), probe->getViewSize());

    ASSERT_TRUE(frame->setZoom(1.0));
    EXPECT_EQ(CRect(0, 0, 200, 100), frame->getViewSize());
    // Zero and negative zooms are refused.
    EXPECT_FALSE(frame->setZoom(0.));
    EXPECT_FALSE(frame->setZoom(-1.));
}

TEST(CFrameTest, AnEditorCanRefuseASizeChange)
{
    TestFrame frame(CRect(0, 0, 200, 100));
    frame.editor.allowResize = false;
    // The editor's refusal leaves both zoom and size as they were, and setSize has to pass the
    // same check.
    EXPECT_FALSE(frame->setZoom(2.));
    EXPECT_DOUBLE_EQ(1., frame->getZoom());
    EXPECT_EQ(CRect(0, 0, 200, 100), frame->getViewSize());
    EXPECT_FALSE(frame->setSize(300, 300));
}

TEST(CFrameTest, KeysGoToTheFocusViewWhichLosesFocusWhenHiddenRemovedOrClickedOutside)
{
    TestFrame frame;
    ProbeView* probe = addProbe(frame, CRect(0, 0, 20, 20));
    addProbe(frame, CRect(50, 0, 70, 20));
    // With no focus view the key is not used.
    EXPECT_FALSE(frame.key('a'));
    frame->setFocusView(probe);
    EXPECT_TRUE(probe->focused);
    EXPECT_TRUE(frame.key('a'));
    EXPECT_EQ(std::vector<int32>({'a'}), probe->keys);

    // This lands on the second probe, outside the one with the focus.
    frame.click(60, 10);
    EXPECT_EQ(nullptr, frame->getFocusView());
    EXPECT_FALSE(probe->focused);

    frame->setFocusView(probe);
    probe->setVisible(false);
    EXPECT_EQ(nullptr, frame->getFocusView());
    // Showing the view again does not bring the focus back, so it has to be set once more before
    // the removal is tested.
    probe->setVisible(true);
    frame->setFocusView(probe);
    frame->removeView(probe);
    EXPECT_EQ(nullptr, frame->getFocusView());
}

TEST(CFrameTest, KnobModeAndEditGesturesComeFromTheEditor)
{
    TestFrame frame;
    // The frame does not pass -1 on but answers circular mode in its place.
    frame.editor.knobMode = -1;
    EXPECT_EQ(kCircularMode, frame->getKnobMode());
    frame.editor.knobMode = kLinearMode;
    EXPECT_EQ(kLinearMode, frame->getKnobMode());
    frame->beginEdit(7);
    frame->endEdit(7);
    EXPECT_EQ(std::vector<std::string>({"begin 7", "end 7"}), frame.editor.events);
}

TEST(CFrameTest, OpensOnlyOnSupportedPlatformTypes)
{
    VSTGUITest::RecordingEditor editor;
    // Made without TestFrame, which would open it at once. The editor is declared first so that it
    // outlives the frame.
    auto* frame = new CFrame(CRect(0, 0, 10, 10), &editor);
    // A failed open leaves the frame closed but usable, so the next open can succeed; opening it
    // again while open fails.
    EXPECT_FALSE(frame->open(nullptr, PlatformType::kNSView));
    EXPECT_FALSE(frame->isOpen());
    EXPECT_TRUE(frame->open(nullptr, PlatformType::kOffscreen));
    EXPECT_TRUE(frame->isAttached());
    EXPECT_FALSE(frame->open(nullptr, PlatformType::kOffscreen));
    // Also releases the frame, so there is no delete.
    frame->close();
}

TEST(CViewTest, DirtyViewsAreRedrawnByTheFrameIdle)
{
    TestFrame frame;
    auto* view = new CView(CRect(0, 0, 10, 10));
    frame->addView(view);
    view->setDirty(true);
    // A dirty child makes the whole frame count as dirty, and one idle call redraws it and clears
    // both.
    EXPECT_TRUE(frame->isDirty());
    frame->idle();
    EXPECT_FALSE(view->isDirty());
    EXPECT_FALSE(frame->isDirty());
}

#ifndef _WIN32
TEST(CViewTest, IdleCallsRunAtTheIdleRateWhileAttachedAndWanted)
{
    auto* probe = new ProbeView(CRect(0, 0, 10, 10));
    probe->setWantsIdle(true);
    // Keeps the probe alive past the frame's scope, so the last count can be read.
    probe->remember();
    {
        TestFrame frame;
        // The probe wants idle calls but is not attached yet, so a full period brings none.
        Steinberg::TimerPump::instance().advance(CView::idleRate);
        EXPECT_EQ(0, probe->idleCount);
        frame->addView(probe);
        // Three periods in one step give three calls, not one.
        Steinberg::TimerPump::instance().advance(CView::idleRate * 3);
        EXPECT_EQ(3, probe->idleCount);
        probe->setWantsIdle(false);
        Steinberg::TimerPump::instance().advance(CView::idleRate);
        EXPECT_EQ(3, probe->idleCount);
        probe->setWantsIdle(true);
        Steinberg::TimerPump::instance().advance(CView::idleRate);
        EXPECT_EQ(4, probe->idleCount);
    }
    // The frame is gone and took the probe's idle calls with it, so the count stays at 4.
    Steinberg::TimerPump::instance().advance(CView::idleRate);
    EXPECT_EQ(4, probe->idleCount);
    probe->forget();
}

// The inner container covers (12, 7) to (16, 11) in the frame, since its offset (2, 2) is added to
// the outer one's (10, 5). Right and bottom edges are excluded, so (15, 10) is still blue and (16,
// 11) is red.
TEST(CFrameTest, DrawsContainersAtTheirOffsetsAndZoom)
{
    TestFrame frame(CRect(0, 0, 40, 20));
    frame->setBackgroundColor(kBlackCColor);
    auto* outer = new CViewContainer(CRect(10, 5, 30, 15));
    outer->setBackgroundColor(kRedCColor);
    auto* inner = new CViewContainer(CRect(2, 2, 6, 6));
    inner->setBackgroundColor(kBlueCColor);
    outer->addView(inner);
    frame->addView(outer);

    const COffscreenImage atOne = COffscreenImage::render(frame.get());
    ASSERT_EQ(40u, atOne.getWidth());
    EXPECT_EQ(kBlackCColor, atOne.getPixel(9, 5));
    EXPECT_EQ(kRedCColor, atOne.getPixel(10, 5));
    EXPECT_EQ(kBlueCColor, atOne.getPixel(12, 7));
    EXPECT_EQ(kBlueCColor, atOne.getPixel(15, 10));
    EXPECT_EQ(kRedCColor, atOne.getPixel(16, 11));

    // Every edge doubles: the inner container now covers (24, 14) to (32, 22), and the image grows
    // to 80 by 40.
    frame->setZoom(2.);
    const COffscreenImage atTwo = COffscreenImage::render(frame.get());
    ASSERT_EQ(80u, atTwo.getWidth());
    ASSERT_EQ(40u, atTwo.getHeight());
    EXPECT_EQ(kBlackCColor, atTwo.getPixel(19, 10));
    EXPECT_EQ(kRedCColor, atTwo.getPixel(20, 10));
    EXPECT_EQ(kBlueCColor, atTwo.getPixel(24, 14));
    EXPECT_EQ(kBlueCColor, atTwo.getPixel(31, 21));
    EXPECT_EQ(kRedCColor, atTwo.getPixel(32, 22));

    // A scale given here replaces the frame's zoom of 2 instead of multiplying it: 40 * 0.5 = 20
    // pixels wide. The outer container then starts at (5, 2.5), so (5, 3) is red.
    const COffscreenImage atHalf = COffscreenImage::render(frame.get(), 0.5);
    EXPECT_EQ(20u, atHalf.getWidth());
    EXPECT_EQ(kRedCColor, atHalf.getPixel(5, 3));
}
#endif

} // namespace

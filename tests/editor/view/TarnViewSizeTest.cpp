/*
 * Checks how the plug-in view sizes itself: an unscaled base rectangle, a zoom that is the user
 * scale times the content scale, and a frame whose pixel size follows from both. The tests change
 * a scale or the content size and read the result back from the view, its frame and the requests
 * the recording plug frame collected. That plug frame is attached once the editor is open, so the
 * recorded requests belong to the step under test.
 */
#include "tests/editor/view/TarnViewFixture.h"

#include "tests/host/RecordingPlugFrame.h"

#include "pluginterfaces/gui/iplugviewcontentscalesupport.h"

#include <gmock/gmock.h>

#include <limits>
#include <ostream>

using namespace Steinberg;
using namespace VSTGUI;
using ::testing::ElementsAre;

namespace VSTGUI {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in CRect's own namespace
// to give failed matches readable edges.
void PrintTo(const CRect& rect, std::ostream* os)
{
    *os << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}

} // namespace VSTGUI

namespace TarnTest {

namespace {

MATCHER_P4(IsViewRect, left, top, right, bottom, "")
{
    return arg.left == left && arg.top == top && arg.right == right && arg.bottom == bottom;
}

} // namespace

// The probe view's panel is 300 x 200; with its toolbar strip the editor is 300 x 224.
class TarnViewSizeTest : public TarnViewFixture
{
protected:
    // The size is in pixels with the zoom applied: 300 x 224 at 2.5 is 750 x 560. The check goes
    // through getFrame(), so the editor must be open.
    void expectFrame(double zoom, CCoord width, CCoord height)
    {
        EXPECT_DOUBLE_EQ(view->zoom(), zoom);
        EXPECT_DOUBLE_EQ(view->getFrame()->getZoom(), zoom);
        EXPECT_EQ(view->getFrame()->getWidth(), width);
        EXPECT_EQ(view->getFrame()->getHeight(), height);
    }

    RecordingPlugFrame plugFrame;
};

TEST_F(TarnViewSizeTest, TheBaseRectangleGainsOneToolbarStrip)
{
    ASSERT_TRUE(openEditor());
    EXPECT_THAT(view->baseRect(), IsViewRect(0, 0, 300, 224));
    EXPECT_THAT(view->getRect(), IsViewRect(0, 0, 300, 224));

    // The strip adds 24 to the bottom edge alone, 56 + 24 = 80; the origin and the width stay as
    // given.
    view->setBaseRect(ViewRect(5, 6, 105, 56));
    EXPECT_THAT(view->baseRect(), IsViewRect(5, 6, 105, 80));
    EXPECT_THAT(view->getRect(), IsViewRect(5, 6, 105, 80));
}

TEST_F(TarnViewSizeTest, TheFrameZoomIsTheUserScaleTimesTheContentScale)
{
    ASSERT_TRUE(openEditor());
    expectFrame(1.0, 300, 224);
    EXPECT_EQ(view->setContentScaleFactor(2.f), kResultOk);
    expectFrame(2.0, 600, 448);
    view->setUserScale(1.25);
    expectFrame(2.5, 750, 560);
}

TEST_F(TarnViewSizeTest, ScalesThatAreNotAboveZeroOrUnchangedChangeNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ASSERT_TRUE(openEditor());
    view->setUserScale(1.25);
    // NaN compares false with everything, so a guard written as scale <= 0 would let it through;
    // 1.25 is the value already set.
    for (double scale : {0.0, -1.0, nan, 1.25}) {
        SCOPED_TRACE(scale);
        view->setUserScale(scale);
        expectFrame(1.25, 375, 280);
    }
    for (float factor : {0.f, -2.f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(factor);
        EXPECT_EQ(view->setContentScaleFactor(factor), kResultOk);
        expectFrame(1.25, 375, 280);
    }
}

TEST_F(TarnViewSizeTest, AClosedEditorStoresItsScalesForTheNextOpen)
{
    ASSERT_TRUE(openEditor());
    closeEditor();
    EXPECT_EQ(view->platformWindow(), nullptr);
    view->setUserScale(1.1);
    EXPECT_EQ(view->setContentScaleFactor(2.f), kResultOk);
    EXPECT_DOUBLE_EQ(view->zoom(), 2.2);
    ASSERT_TRUE(reopenEditor());
    // 224 * 2.2 is 492.8 and the frame is expected at 493, so the height must not be cut to 492
    // here.
    expectFrame(2.2, 660, 493);
}

TEST_F(TarnViewSizeTest, AnswersTheContentScaleAndPlugViewInterfaces)
{
    ASSERT_TRUE(openEditor());
    IPlugViewContentScaleSupport* scaleSupport = nullptr;
    ASSERT_EQ(view->queryInterface(IPlugViewContentScaleSupport::iid, reinterpret_cast<void**>(&scaleSupport)),
              kResultOk);
    // With several base classes an interface pointer can differ from the object's address, so the
    // query must hand out the converted one. It also adds a reference, which the release gives
    // back.
    EXPECT_EQ(scaleSupport, static_cast<IPlugViewContentScaleSupport*>(view));
    EXPECT_EQ(scaleSupport->setContentScaleFactor(2.f), kResultOk);
    EXPECT_DOUBLE_EQ(view->zoom(), 2.0);
    scaleSupport->release();

    IPlugView* plugView = nullptr;
    ASSERT_EQ(view->queryInterface(IPlugView::iid, reinterpret_cast<void**>(&plugView)), kResultOk);
    EXPECT_EQ(plugView, static_cast<IPlugView*>(view));
    plugView->release();
}

TEST_F(TarnViewSizeTest, AZoomAsksTheHostToResizeTheView)
{
    ASSERT_TRUE(openEditor());
    view->setFrame(&plugFrame);
    view->setUserScale(1.1);
    EXPECT_THAT(plugFrame.getRequests(), ElementsAre(IsViewRect(0, 0, 330, 246)));
    expectFrame(1.1, 330, 246);
}

TEST_F(TarnViewSizeTest, ASizeChangeDuringTheHostsResizeDoesNotAskTheHostAgain)
{
    ASSERT_TRUE(openEditor());
    view->setFrame(&plugFrame);
    bool nestedAnswer = false;
    // The answer starts as false, so the later check proves both that this hook ran and that the
    // nested call agreed, while its 10 x 10 size must not show up among the requests.
    plugFrame.setDuringResize([&] { nestedAnswer = view->beforeSizeChange(CRect(0, 0, 10, 10), CRect(0, 0, 20, 20)); });

    EXPECT_TRUE(view->beforeSizeChange(CRect(0, 0, 400, 300), CRect(0, 0, 300, 224)));
    EXPECT_TRUE(nestedAnswer);
    EXPECT_THAT(plugFrame.getRequests(), ElementsAre(IsViewRect(0, 0, 400, 300)));

    // Removed so that the next call does not nest again; the hook also refers to a local of this
    // test, and plugFrame outlives that.
    plugFrame.setDuringResize(nullptr);
    EXPECT_TRUE(view->beforeSizeChange(CRect(0, 0, 410.7, 310.2), CRect(0, 0, 400, 300)));
    EXPECT_EQ(plugFrame.getRequests().size(), 2u) << "the guard is cleared after the host's answer";
    EXPECT_THAT(plugFrame.getRequests().back(), IsViewRect(0, 0, 410, 310));
}

// A host that declines (or offers no frame) leaves the sizing to the native windows; the frame
// is resized all the same.
TEST_F(TarnViewSizeTest, ADecliningHostStillLetsTheFrameResize)
{
    ASSERT_TRUE(openEditor());
    view->setFrame(&plugFrame);
    plugFrame.setAnswer(kResultFalse);
    EXPECT_TRUE(view->beforeSizeChange(CRect(0, 0, 400, 300), CRect(0, 0, 300, 224)));
    view->setUserScale(1.25);
    expectFrame(1.25, 375, 280);
    // One request from the direct call and one from the change to 1.25: a refusal does not keep
    // the view from asking the next time.
    EXPECT_EQ(plugFrame.getRequests().size(), 2u);

    view->setFrame(nullptr);
    EXPECT_TRUE(view->beforeSizeChange(CRect(0, 0, 400, 300), CRect(0, 0, 300, 224)));
    view->setUserScale(1.0);
    expectFrame(1.0, 300, 224);
}

TEST_F(TarnViewSizeTest, ResizeContentRefusesEmptySizesAndAClosedEditor)
{
    ASSERT_TRUE(openEditor());
    for (const CPoint& size : {CPoint(0, 100), CPoint(100, 0), CPoint(-5, 100), CPoint(100, -1)})
        EXPECT_FALSE(view->resizeContent(size));
    EXPECT_THAT(view->baseRect(), IsViewRect(0, 0, 300, 224));
    closeEditor();
    EXPECT_FALSE(view->resizeContent(CPoint(400, 300)));
    EXPECT_THAT(view->baseRect(), IsViewRect(0, 0, 300, 224));
}

// The bottom strip is placed by the bottom divided by the zoom: at the bottom at zoom 1.
class TarnViewResizeContentTest : public TarnViewSizeTest, public ::testing::WithParamInterface<double>
{};

TEST_P(TarnViewResizeContentTest, ResizesTheEditorAndKeepsTheStripAtTheBottom)
{
    const double scale = GetParam();
    ASSERT_TRUE(openEditor());
    view->setUserScale(scale);
    view->setFrame(&plugFrame);

    // The size is that of the content without the strip: 400.6 x 300.6 is cut to 400 x 300 and the
    // strip makes the height 324. At scale 1.25 the frame is then 500 x 405.
    EXPECT_TRUE(view->resizeContent(CPoint(400.6, 300.6)));
    EXPECT_THAT(view->baseRect(), IsViewRect(0, 0, 400, 324));
    EXPECT_THAT(view->getRect(), IsViewRect(0, 0, 400, 324));
    const auto width = static_cast<int32>(400 * scale);
    const auto height = static_cast<int32>(324 * scale);
    expectFrame(scale, width, height);
    EXPECT_THAT(plugFrame.getRequests(), ElementsAre(IsViewRect(0, 0, width, height)));

    // At 1.25 this is 324 / 1.25 - 24 = 235.2, so the strip spans 235.2 to 259.2. Its width stays
    // 300 although the editor is now 400 wide.
    const double top = 324 / scale - 24;
    EXPECT_EQ(view->strip->getViewSize(), CRect(0, top, 300, top + 24));
    EXPECT_EQ(view->strip->getMouseableArea(), CRect(0, top, 300, top + 24));
}

INSTANTIATE_TEST_SUITE_P(UserScales, TarnViewResizeContentTest, ::testing::Values(1.0, 1.25));

} // namespace TarnTest

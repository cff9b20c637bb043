/*
 * Opens layout views of chosen widths and numbers of product views and checks where the toolbars
 * put their children, in which order and of which class. The first part runs one test over a table
 * of widths for the middle group; the rest deals with product views, the distributor strip, the
 * help menu and reopening. Toolbars are built at each attach, so a test that attaches again must
 * look its toolbar up afterwards, while the queued product views stay the same objects.
 */
#include "tests/editor/family/EditorFixture.h"
#include "tests/host/TestViewAttachment.h"

#include "editor/controls/TarnOnOffButton.h"
#include "editor/family/OskelHorizontalSwitch.h"
#include "sdk/vstgui/ckickbutton.h"
#include "sdk/vstgui/coptionmenu.h"

#include <string>
#include <vector>

using namespace Steinberg;
using namespace VSTGUI;

namespace TarnTest {
namespace {

// The horizontal extent of one control in toolbar coordinates; top and bottom are always 0 and 24
// in the check.
struct Span
{
    int32 tag;
    double left;
    double right;
};

// Where the middle group lies in a family toolbar of a given width.
struct LayoutCase
{
    const char* name;
    int32 width;
    int productViews;
    // The controls add up to 264 and the spaces to 3.5 gaps, as the space between 'Copy' and
    // 'Pste' is half a gap. With gaps of 24 the group is 264 + 84 = 348 wide.
    std::vector<Span> middle;
};

// At a width of 1100 the group starts at 550 - 174 = 376. Edges are rounded to whole pixels from
// an unrounded running position: in the case of width 400, the group starts at 41.4, 'Bank' lies
// at 41.4 + 48 + 15.2 = 104.6, which gives 105, and 'Pste' at 263.4, which gives 263.
const std::vector<LayoutCase> kLayoutCases = {
    // Two product views 24 wide at W = 1100: both ends count 48 and the group is centred on 550.
    {"WorkedExample",
     1100,
     2,
     {{'Undo', 376, 400},
      {'Redo', 400, 424},
      {'Bank', 448, 544},
      {'Copy', 568, 608},
      {'Pste', 620, 660},
      {'Rset', 684, 724}}},
    // No product views: both ends are the power button's 24.
    {"NoProductViews",
     700,
     0,
     {{'Undo', 176, 200},
      {'Redo', 200, 224},
      {'Bank', 248, 344},
      {'Copy', 368, 408},
      {'Pste', 420, 460},
      {'Rset', 484, 524}}},
    // Four product views (96) at W = 540: two ends of 96 and the group would not fit, so each end
    // keeps its own width (24 and 96) and the gaps stay 24: slack 12, x = 60.
    {"UnequalEndsWhenEqualOnesDoNotFit",
     540,
     4,
     {{'Undo', 60, 84},
      {'Redo', 84, 108},
      {'Bank', 132, 228},
      {'Copy', 252, 292},
      {'Pste', 304, 344},
      {'Rset', 368, 408}}},
    // Too narrow for gaps of 24 (slack -22): the gap shrinks to 24 - 0.4 * 22 = 15.2, x = 41.4.
    {"NarrowStripShrinksTheGaps",
     400,
     0,
     {{'Undo', 41, 65},
      {'Redo', 65, 89},
      {'Bank', 105, 201},
      {'Copy', 216, 256},
      {'Pste', 263, 303},
      {'Rset', 319, 359}}},
    // Even narrower: the group would start at x = -3 and keeps its place at the left end.
    {"TooNarrowLeavesTheGroupAlone",
     80,
     0,
     {{'Undo', 0, 24}, {'Redo', 0, 24}, {'Bank', 0, 96}, {'Copy', 0, 40}, {'Pste', 0, 40}, {'Rset', 0, 40}}},
};

// EditorFixture already is a test class, so only the parameter interface is added to it.
class ToolbarLayoutTest : public EditorFixture, public ::testing::WithParamInterface<LayoutCase>
{};

TEST_P(ToolbarLayoutTest, PlacesTheMiddleGroup)
{
    const LayoutCase& layout = GetParam();
    LayoutView* view = openLayoutView(makeEffect(), layout.width, layout.productViews);
    TarnLib::OskelPluginToolbarContainer* toolbar = familyToolbar(view);
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->getViewSize(), CRect(0, 0, layout.width, 24));
    for (const Span& span : layout.middle) {
        SCOPED_TRACE(span.tag);
        CControl* control = findControl<CControl>(toolbar, span.tag);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->getViewSize(), CRect(span.left, 0, span.right, 24));
        // VSTGUI keeps a view's mouse area apart from its size. If only the size were moved,
        // clicks would still be taken at the old place.
        EXPECT_EQ(control->getMouseableArea(), control->getViewSize());
    }
    // Without a power parameter the button has the tag -1. It keeps the left end at every width,
    // even where the middle group is not placed.
    auto* power = findControl<TarnLib::TarnOnOffButton>(toolbar, -1);
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(power->getViewSize(), CRect(0, 0, 24, 24));
}

// The case's name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Widths, ToolbarLayoutTest, ::testing::ValuesIn(kLayoutCases),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

using ToolbarTest = EditorFixture;

// The queue runs from the right edge inwards: the first view takes 1100 - 24 = 1076 to 1100 and
// the second lies to its left.
TEST_F(ToolbarTest, ProductViewsAreRightAlignedInQueueOrder)
{
    LayoutView* view = openLayoutView(makeEffect(), 1100, 2);
    ASSERT_EQ(view->queued.size(), 2u);
    EXPECT_EQ(view->queued[0]->getViewSize(), CRect(1076, 0, 1100, 24));
    EXPECT_EQ(view->queued[1]->getViewSize(), CRect(1052, 0, 1076, 24));
    EXPECT_EQ(view->queued[1]->getMouseableArea(), CRect(1052, 0, 1076, 24));
}

TEST_F(ToolbarTest, ChildrenLieInTheirOrderWithTheirClasses)
{
    LayoutView* view = openLayoutView(makeEffect(), 700, 1);
    TarnLib::OskelPluginToolbarContainer* toolbar = familyToolbar(view);
    ASSERT_NE(toolbar, nullptr);
    // Eight children are the power button, one product view and the six controls of the middle
    // group.
    ASSERT_EQ(toolbar->getNbViews(), 8u);
    EXPECT_NE(dynamic_cast<TarnLib::TarnOnOffButton*>(toolbar->getView(0)), nullptr);
    EXPECT_EQ(toolbar->getView(1), view->queued[0]);
    const int32 tags[] = {'Undo', 'Redo', 'Bank', 'Copy', 'Pste', 'Rset'};
    for (uint32 i = 0; i < 6; ++i) {
        // The offset of 2 skips the power button and the single product view. It has to grow with
        // the number of queued views.
        auto* control = dynamic_cast<CControl*>(toolbar->getView(i + 2));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->getTag(), tags[i]);
        // The cast selects the view's listener base, so that both pointers have the same type when
        // compared.
        EXPECT_EQ(control->getListener(), static_cast<IControlListener*>(view));
        const bool isSwitch = dynamic_cast<TarnLib::OskelHorizontalSwitch*>(control) != nullptr;
        EXPECT_EQ(isSwitch, tags[i] == 'Bank');
        if (!isSwitch) {
            EXPECT_NE(dynamic_cast<CKickButton*>(control), nullptr);
        }
    }
    EXPECT_EQ(toolbar->getBackgroundColor(), CColor(0, 0, 0, 255));
}

// The view has no effect and is not attached, so the size must come from the base rectangle alone:
// 400 plus two strips of 24 gives 448.
TEST_F(ToolbarTest, BaseRectangleAddsBothStrips)
{
    auto* view = new LayoutView(nullptr, 700, 0);
    view->setBaseRect(ViewRect(0, 0, 700, 400));
    EXPECT_EQ(view->baseRect().getWidth(), 700);
    EXPECT_EQ(view->baseRect().getHeight(), 448);
    ViewRect size;
    EXPECT_EQ(view->getSize(&size), kResultOk);
    EXPECT_EQ(size.getWidth(), 700);
    EXPECT_EQ(size.getHeight(), 448);
    view->release();
}

TEST_F(ToolbarTest, DistributorStripHoldsTheLogoLeftAndTheHelpMenuRight)
{
    LayoutView* view = openLayoutView(makeEffect(), 700, 0);
    view->setBaseRect(ViewRect(0, 0, 700, 400));
    // The strips were built for the earlier height. Detaching and attaching again builds them from
    // the new base rectangle, which puts the lower strip at 424.
    TestViewAttachment::detach(view);
    ASSERT_TRUE(TestViewAttachment::attach(view));
    TarnLib::OVPluginToolbarContainer* strip = distributorToolbar(view);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->getViewSize(), CRect(0, 424, 700, 448));
    EXPECT_EQ(strip->getMouseableArea(), strip->getViewSize());
    auto* logo = findControl<CKickButton>(strip, 'OVLg');
    auto* help = findControl<COptionMenu>(strip, 'OVHl');
    ASSERT_NE(logo, nullptr);
    ASSERT_NE(help, nullptr);
    // Children are placed relative to their strip, so their top is 0 although the strip itself
    // starts at 424.
    EXPECT_EQ(logo->getViewSize(), CRect(0, 0, 120, 24));
    EXPECT_EQ(help->getViewSize(), CRect(676, 0, 700, 24));
    EXPECT_EQ(help->getMouseableArea(), help->getViewSize());
}

TEST_F(ToolbarTest, HelpMenuListsItsEntriesAndShowsNoTitle)
{
    LayoutView* view = openLayoutView(makeEffect(), 700, 0);
    auto* help = findControl<COptionMenu>(distributorToolbar(view), 'OVHl');
    ASSERT_NE(help, nullptr);
    // The empty titles stand for the separators at 1 and 6 and keep the indexes in step with the
    // menu; they are not compared.
    const char* const titles[] = {"Open manual...",    "", "Product Info...", "Download Updates...", "Legal Info...",
                                  "Orvale Website...", "", "Oskel Website..."};
    ASSERT_EQ(help->getNbEntries(), 8);
    for (int32 i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(help->getEntry(i)->isSeparator(), i == 1 || i == 6);
        if (!help->getEntry(i)->isSeparator()) {
            EXPECT_EQ(help->getEntry(i)->getTitle(), titles[i]);
        }
    }
    // White with alpha 0 makes the current entry's title invisible, leaving just the background
    // images to be seen.
    EXPECT_EQ(help->getFontColor(), CColor(255, 255, 255, 0));
    EXPECT_NE(help->getBackground(), nullptr);
    EXPECT_NE(help->getBackgroundWhenClick(), nullptr);
}

// Clicking a button with tag -1 must not start an edit at the host, as no parameter belongs to it.
TEST_F(ToolbarTest, PowerButtonWithoutPowerTagControlsNothing)
{
    LayoutView* view = openLayoutView(makeEffect(), 700, 0);
    auto* power = findControl<TarnLib::TarnOnOffButton>(familyToolbar(view), -1);
    ASSERT_NE(power, nullptr);
    click(power);
    EXPECT_TRUE(handler.getCalls().empty());
}

TEST_F(ToolbarTest, EveryOpenBuildsNewToolbarsAndTakesTheQueuedViewsAgain)
{
    LayoutView* view = openLayoutView(makeEffect(), 700, 1);
    TestViewAttachment::detach(view);
    ASSERT_TRUE(TestViewAttachment::attach(view));
    // Looked up after the second attach, since the first toolbar is gone by then. The queued view
    // has to survive the detach to be found again as the same pointer, at 700 - 24 = 676.
    TarnLib::OskelPluginToolbarContainer* toolbar = familyToolbar(view);
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->getView(1), view->queued[0]);
    EXPECT_EQ(view->queued[0]->getViewSize(), CRect(676, 0, 700, 24));
}

} // namespace
} // namespace TarnTest

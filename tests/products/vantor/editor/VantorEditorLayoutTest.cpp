/*
 * Opens the product's editor and compares the resulting view tree with literal tables of
 * rectangles, tags and drawing values. Each test makes an effect through the fixture, opens its
 * view, then reaches single controls by tag or walks the children of the product area. Rectangles
 * of panel controls are relative to that area, which starts 24 pixels down in the frame, while
 * clicks and the modal picture use frame coordinates. Several checks rely on the order of the
 * children, so adding a view to the panel in another place can break them.
 */
#include "tests/products/vantor/editor/VantorEditorFixture.h"
#include "tests/products/support/EditorPictureChecks.h"

#include "editor/family/OskelPluginToolbarContainer.h"
#include "sdk/vstgui/cmoviebitmap.h"
#include "sdk/vstgui/coptionmenu.h"
#include "sdk/vstgui/csplashscreen.h"

#include "pluginterfaces/gui/iplugview.h"

using namespace Steinberg;
using namespace VSTGUI;
using TarnLib::TarnAnimKnob;
using TarnLib::TarnCallout;
using TarnLib::TarnOnOffButton;

namespace TarnTest {
namespace {

using VantorEditorLayoutTest = VantorEditorFixture;

// The height of 270 is 24 for the upper toolbar, 222 for the panel (24 to 246) and 24 below it.
// The size is checked on a plug view straight from createView, then the frame and area on an
// opened editor.
TEST_F(VantorEditorLayoutTest, EditorIsItsPanelBetweenTheTwoToolbars)
{
    TarnLib::VantorEffect* effect = makeEffect();
    IPtr<IPlugView> plugView = Steinberg::owned(effect->createView(Vst::ViewType::kEditor));
    ASSERT_TRUE(plugView);
    expectFixedSize(plugView, 1100, 270);

    TarnLib::VantorView* view = openEditor(effect);
    CViewContainer* area = expectEditorFrame(view, CRect(0, 0, 1100, 270), CRect(0, 24, 1100, 246));
    ASSERT_NE(area, nullptr);
    CFrame* frame = view->getFrame();
    EXPECT_NE(area->getDrawBackground(), nullptr);
    // The family toolbar ends with the preferences menu and, rightmost, the external-sidechain
    // button (the first view handed over ends at the right edge).
    auto* toolbar = dynamic_cast<TarnLib::OskelPluginToolbarContainer*>(frame->getView(1));
    // The cast gives null when the frame's second view is of another type, so the test has to stop
    // here before it reads the toolbar's children.
    ASSERT_NE(toolbar, nullptr);
    auto* sidechain = find<COnOffButton>(view, 'ExSc');
    ASSERT_NE(sidechain, nullptr);
    EXPECT_EQ(sidechain->getParentView(), toolbar);
    EXPECT_EQ(sidechain->getViewSize(), CRect(1076, 0, 1100, 24));
    std::vector<COptionMenu*> menus;
    toolbar->getChildViewsOfType<COptionMenu>(menus, false);
    // Exactly one menu may sit directly on the toolbar. It ends at 1076, where the sidechain
    // button begins, so the two fill the last 48 pixels without a gap.
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0]->getViewSize(), CRect(1052, 0, 1076, 24));
    // Its power button controls the product's Power.
    auto* powerButtons = find<TarnOnOffButton>(view, 'Powr');
    ASSERT_NE(powerButtons, nullptr);
    // The panel has a button with the same tag, so a lookup by tag alone does not tell which one
    // was found. Collecting the direct children of the toolbar does.
    std::vector<TarnOnOffButton*> toolbarPower;
    toolbar->getChildViewsOfType<TarnOnOffButton>(toolbarPower, false);
    ASSERT_EQ(toolbarPower.size(), 1u);
    EXPECT_EQ(toolbarPower[0]->getTag(), int32('Powr'));
}

// Every knob of the panel: place, automation-highlight rectangle, mouse-sensitive area, angles,
// wheel step and fine-adjust factor (the screw keeps VSTGUI's 0.1 and 1.5), and one image of
// its filmstrip per control height.
TEST_F(VantorEditorLayoutTest, KnobsSitOnThePanelWithTheirGroupsHandling)
{
    // The four kinds of knob: angles, wheel step, fine-adjust factor and filmstrip images.
    const struct Kind
    {
        // Angles are in radians. The large knob starts at 120 degrees and sweeps 300, the small
        // and trim knobs start at 150 and sweep 240, the screw starts at 250 and sweeps 40. Each
        // sweep is thus centred on 270 degrees: 120 + 150, 150 + 120 and 250 + 20.
        float startAngle;
        float rangeAngle;
        float wheel;
        float zoom;
        int32 frames;
    } large {2.0943952f, 5.2359877f, 0.03f, 3.f, 101}, small {2.6179938f, 4.1887903f, 0.03f, 3.f, 83},
        trim {2.6179938f, 4.1887903f, 0.03f, 3.f, 81}, screw {4.3633232f, 0.69813168f, 0.1f, 1.5f, 3};
    const struct
    {
        int32 tag;
        CRect rect;
        // On the large knobs the highlight is 6 pixels in at the left, top and right and 16 at the
        // bottom (216 becomes 200). Small and trim knobs lose 6 at the bottom only, and the screw
        // keeps its whole rectangle.
        CRect highlight;
        // The large knobs give up their lowest 10 pixels (216 becomes 206). Small and trim knobs
        // reach 10 pixels beyond their rectangle on each side, and the little screw 16, so 176
        // becomes 160.
        CRect mouseArea;
        Kind kind;
    } knobs[] = {
        {'Inpt', {385, 103, 498, 216}, {391, 109, 492, 200}, {385, 103, 498, 206}, large},
        {'Torq', {603, 103, 716, 216}, {609, 109, 710, 200}, {603, 103, 716, 206}, large},
        {'Outp', {822, 103, 935, 216}, {828, 109, 929, 200}, {822, 103, 935, 206}, large},
        {'Attk', {511, 26, 589, 104}, {511, 26, 589, 98}, {501, 16, 599, 114}, small},
        {'Rels', {511, 130, 589, 208}, {511, 130, 589, 202}, {501, 120, 599, 218}, small},
        {'ScSh', {730, 26, 808, 104}, {730, 26, 808, 98}, {720, 16, 818, 114}, small},
        {'ScFq', {730, 130, 808, 208}, {730, 130, 808, 202}, {720, 120, 818, 218}, small},
        {'Dens', {292, 26, 370, 104}, {292, 26, 370, 98}, {282, 16, 380, 114}, small},
        {'Emph', {292, 130, 370, 208}, {292, 130, 370, 202}, {282, 120, 380, 218}, small},
        {'Link', {419, 30, 464, 75}, {419, 30, 464, 69}, {409, 20, 474, 85}, trim},
        {'DrWt', {856, 30, 901, 75}, {856, 30, 901, 69}, {846, 20, 911, 85}, trim},
        {'Metr', {176, 156, 199, 179}, {176, 156, 199, 179}, {160, 140, 215, 195}, screw},
    };
    TarnLib::VantorView* view = openEditor(makeEffect());
    CViewContainer* area = productArea(view);
    for (const auto& expected : knobs) {
        auto* knob = find<TarnAnimKnob>(view, expected.tag);
        // A missing knob ends the whole test, since the checks below dereference it. A wrong value
        // is only recorded, and the loop goes on to the next knob.
        ASSERT_NE(knob, nullptr) << expected.tag;
        EXPECT_EQ(knob->getParentView(), area);
        EXPECT_EQ(knob->getViewSize(), expected.rect) << expected.tag;
        EXPECT_EQ(knob->getHighlightRect(), expected.highlight) << expected.tag;
        EXPECT_EQ(knob->getMouseableArea(), expected.mouseArea) << expected.tag;
        // The comparison is exact, without a tolerance, so the table has to hold the very float
        // values the editor sets.
        EXPECT_EQ(knob->getStartAngle(), expected.kind.startAngle) << expected.tag;
        EXPECT_EQ(knob->getRangeAngle(), expected.kind.rangeAngle) << expected.tag;
        EXPECT_EQ(knob->getWheelInc(), expected.kind.wheel) << expected.tag;
        EXPECT_EQ(knob->getZoomFactor(), expected.kind.zoom) << expected.tag;
        EXPECT_EQ(knob->getNumSubPixmaps(), expected.kind.frames) << expected.tag;
        // VantorEditorRulesTest expects a double-click two pixels from a knob's corner to reset it
        // as well.
        EXPECT_LE(knob->getResetRadius(), 0.0) << expected.tag;
    }
}

// The other pieces of the panel, in drawing order: the detector label lies below the Link knob,
// the needle above the screw, the about area last.
TEST_F(VantorEditorLayoutTest, ButtonsLampNeedleAndPicturesSitOnThePanel)
{
    TarnLib::VantorView* view = openEditor(makeEffect());
    CViewContainer* area = productArea(view);
    auto* power = find<TarnOnOffButton>(view, 'Powr');
    // The panel's Power switch, not the toolbar's.
    std::vector<TarnOnOffButton*> buttons;
    area->getChildViewsOfType<TarnOnOffButton>(buttons, false);
    // The two buttons are told apart by their order in the area, Power first and the lamp second,
    // so the count is asserted before either is indexed.
    ASSERT_EQ(buttons.size(), 2u);
    power = buttons[0];
    EXPECT_EQ(power->getTag(), int32('Powr'));
    EXPECT_EQ(power->getViewSize(), CRect(955, 42, 1005, 177));
    // Power's highlight starts 10 pixels below the top of its view, whereas the lamp's ends 7
    // pixels above the bottom.
    EXPECT_EQ(power->getHighlightRect(), CRect(955, 52, 1005, 177));
    TarnOnOffButton* lamp = buttons[1];
    EXPECT_EQ(lamp->getTag(), int32('Lstn'));
    EXPECT_EQ(lamp->getViewSize(), CRect(637, 24, 683, 79));
    EXPECT_EQ(lamp->getHighlightRect(), CRect(637, 24, 683, 72));

    auto* needle = find<CMovieBitmap>(view, 'MtVU');
    ASSERT_NE(needle, nullptr);
    EXPECT_EQ(needle->getViewSize(), CRect(136, 79, 239, 118));
    EXPECT_FALSE(needle->getMouseEnabled());
    EXPECT_EQ(needle->getNumSubPixmaps(), 101);

    // Children are listed from back to front, so a higher index means drawn later and on top.
    std::vector<CView*> children;
    for (uint32 i = 0; i < area->getNbViews(); ++i)
        children.push_back(area->getView(i));
    // Yields the index of a view among the children. A view that is not one of them gets the
    // number of children.
    auto position = [&children](const CView* view) {
        return std::find(children.begin(), children.end(), view) - children.begin();
    };
    // The label is recognised by its rectangle alone, so moving it on the panel means changing
    // this value too. VantorEditorRulesTest looks it up by the same rectangle.
    CView* label = nullptr;
    for (CView* child : children) {
        if (child->getViewSize() == CRect(413, 14, 470, 67))
            label = child;
    }
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->getMouseEnabled());
    EXPECT_NE(label->getDrawBackground(), nullptr);
    // The label's rectangle overlaps the knob's between y 30 and 67, so their order decides which
    // one covers the other.
    EXPECT_LT(position(label), position(find<TarnAnimKnob>(view, 'Link')));
    EXPECT_LT(position(find<TarnAnimKnob>(view, 'Metr')), position(needle));
    auto* about = dynamic_cast<CSplashScreen*>(children.back());
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->getViewSize(), CRect(1035, 180, 1088, 215));
}

// One callout of 70 x 18 per control but Power, the sidechain button and the needle, in the
// look of the product.
TEST_F(VantorEditorLayoutTest, CalloutsWaitHiddenBesideTheirControls)
{
    // The rows follow the order in which the callouts were added to the area, because the loop
    // below pairs them by index and not by tag.
    const struct
    {
        int32 tag;
        CRect rect;
    } callouts[] = {{'Metr', {156, 134, 226, 152}}, {'Link', {406, 10, 476, 28}},   {'Inpt', {406, 76, 476, 94}},
                    {'Lstn', {625, 10, 695, 28}},   {'Torq', {625, 76, 695, 94}},   {'DrWt', {844, 10, 914, 28}},
                    {'Outp', {844, 76, 914, 94}},   {'Attk', {515, 93, 585, 111}},  {'Rels', {515, 197, 585, 215}},
                    {'ScSh', {734, 93, 804, 111}},  {'ScFq', {734, 197, 804, 215}}, {'Dens', {296, 93, 366, 111}},
                    {'Emph', {296, 197, 366, 215}}};
    TarnLib::VantorView* view = openEditor(makeEffect());
    std::vector<TarnCallout*> all;
    productArea(view)->getChildViewsOfType<TarnCallout>(all, false);
    // Equal counts keep callouts[i] within the table, and also catch a callout added for a control
    // that should have none.
    ASSERT_EQ(all.size(), std::size(callouts));
    for (size_t i = 0; i < all.size(); ++i) {
        TarnCallout* callout = all[i];
        EXPECT_EQ(callout->getTag(), callouts[i].tag) << i;
        EXPECT_EQ(callout->getViewSize(), callouts[i].rect) << i;
        EXPECT_FALSE(callout->isVisible()) << i;
        EXPECT_EQ(callout->getBackColor(), CColor(226, 227, 224, 230)) << i;
        EXPECT_EQ(callout->getStyle(), 32) << i;
        EXPECT_EQ(callout->getRoundRectRadius(), 2.0) << i;
        EXPECT_TRUE(callout->getPrefix().empty()) << i;
    }
}

// Clicking the about area shows the picture over the whole panel; a click on it takes it away.
TEST_F(VantorEditorLayoutTest, AboutAreaShowsThePictureUntilItIsClicked)
{
    TarnLib::VantorView* view = openEditor(makeEffect());
    CFrame* frame = view->getFrame();
    // The about area spans 1035 to 1088 and 180 to 215 on the panel, so (1060, 200) lies inside
    // it; the 24 turns the panel's y into the frame's.
    click(view, CPoint(1060, 24 + 200));
    CView* picture = frame->getModalView();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getViewSize(), CRect(0, 24, 1100, 246));
    // This point is far from the about area but under the picture, so it shows that a click
    // elsewhere on the picture closes it too.
    click(view, CPoint(500, 100));
    EXPECT_EQ(frame->getModalView(), nullptr);
}

} // namespace
} // namespace TarnTest

/*
 * Drives a live Rhovel editor and compares it with fixed expected numbers: each test makes an
 * effect, opens its view through the fixture and reads geometry, colours, values and menus from
 * the VSTGUI controls. Controls are looked up by parameter tag inside one container, the product
 * area or the family toolbar. Parameter values are checked in both directions, from the effect to
 * the control and from a click back to the effect and the recording handler. Preferences take
 * another path, through a store that is read when an editor opens and polled afterwards, so a test
 * that presets them must do so before openEditor.
 */
#include "tests/products/rhovel/editor/RhovelEditorFixture.h"
#include "tests/products/support/EditorPictureChecks.h"

#include "editor/controls/TarnAnimKnob.h"
#include "editor/controls/TarnCallout.h"
#include "editor/controls/TarnOnOffButton.h"
#include "sdk/vstgui/coptionmenu.h"
#include "sdk/vstgui/csplashscreen.h"

#include "pluginterfaces/gui/iplugview.h"

#include <cmath>

using namespace Steinberg;
using namespace VSTGUI;
using TarnLib::RhovelEffect;
using TarnLib::RhovelView;
using TarnLib::TarnAnimKnob;
using TarnLib::TarnOnOffButton;

namespace TarnTest {
namespace {

using RhovelViewTest = RhovelEditorFixture;

TEST_F(RhovelViewTest, EditorIs558By689WithItsPanelBetweenTheToolbars)
{
    RhovelEffect* effect = makeEffect();
    // createView hands over a reference that the caller owns. This view is only measured, never
    // attached, and is released before openEditor makes the one used below.
    IPlugView* plugView = effect->createView(Vst::ViewType::kEditor);
    ASSERT_NE(plugView, nullptr);
    expectFixedSize(plugView, 558, 689);
    plugView->release();

    RhovelView* view = openEditor(effect);
    // The frame is 689 high and the panel runs from 24 to 665, which leaves a strip of 24 pixels
    // above it and another of 689 - 665 = 24 below it.
    ASSERT_NE(expectEditorFrame(view, CRect(0, 0, 558, 689), CRect(0, 24, 558, 665)), nullptr);
    CFrame* frame = view->getFrame();
    EXPECT_EQ(frame->getView(1), familyToolbar(view));
    // The preferences menu is the one product item of the family toolbar, at its right end.
    std::vector<COptionMenu*> menus;
    // The search covers direct children only and appends to the vector, so the vector has to start
    // empty for the count to hold.
    familyToolbar(view)->getChildViewsOfType<COptionMenu>(menus);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0]->getViewSize(), CRect(534, 0, 558, 24));
    // An option menu draws the title of its current entry in the font colour; alpha 0 keeps that
    // text from showing over the toolbar.
    EXPECT_EQ(menus[0]->getFontColor().alpha, 0);
}

// Rectangles in the product area; the sensitive area of "Age" and of the trims is larger than
// the control, the highlight of the big knobs lies inside it.
const struct
{
    // A four-character literal packed into an integer. The controls carry the same number as a
    // signed tag, hence the casts to int32 at the lookups.
    Vst::ParamID tag;
    CRect rect;
    int32 frames;
    // For the big knobs this is the rectangle inset by 27 pixels on each side: 'WowP' spans 67 to
    // 190, its highlight 94 to 163. In the other rows it equals the control's rectangle.
    CRect highlight;
    CRect mouseArea;
    // Distance from the centre, in pixels, within which a double-click restores the default. With
    // -1 there is no such limit, and a double-click resets wherever it lands on the control.
    double resetRadius;
} kKnobRows[] = {
    {'WowP', {67, 40, 190, 163}, 101, {94, 67, 163, 136}, {67, 40, 190, 163}, 48},
    {'Fltt', {67, 176, 190, 299}, 101, {94, 203, 163, 272}, {67, 176, 190, 299}, 48},
    {'HiCt', {368, 40, 491, 163}, 101, {395, 67, 464, 136}, {368, 40, 491, 163}, 48},
    {'LoCt', {368, 176, 491, 299}, 101, {395, 203, 464, 272}, {368, 176, 491, 299}, 48},
    {'AgeP', {218, 108, 341, 231}, 101, {245, 135, 314, 204}, {198, 88, 361, 251}, 75},
    {'Dirt', {245, 52, 314, 121}, 101, {245, 52, 314, 121}, {245, 52, 314, 121}, -1},
    {'Nois', {245, 214, 314, 283}, 101, {245, 214, 314, 283}, {245, 214, 314, 283}, -1},
    {'MixP', {34, 376, 124, 466}, 101, {34, 376, 124, 466}, {34, 376, 124, 466}, -1},
    {'Levl', {134, 376, 224, 466}, 101, {134, 376, 224, 466}, {134, 376, 224, 466}, -1},
    {'WwSp', {114, 35, 142, 63}, 123, {114, 35, 142, 63}, {104, 35, 152, 63}, -1},
    {'FlSp', {114, 173, 142, 201}, 123, {114, 173, 142, 201}, {104, 173, 152, 201}, -1},
    {'HiCQ', {415, 35, 443, 63}, 123, {415, 35, 443, 63}, {405, 35, 453, 63}, -1},
    {'LoCQ', {415, 173, 443, 201}, 123, {415, 173, 443, 201}, {405, 173, 453, 201}, -1},
};

TEST_F(RhovelViewTest, KnobsAndTrimsSitOnTheirPlacesAndFollowTheirParameters)
{
    RhovelEffect* effect = makeEffect();
    RhovelView* view = openEditor(effect);
    CViewContainer* area = productArea(view);
    for (const auto& row : kKnobRows) {
        SCOPED_TRACE(row.tag);
        auto* knob = findControl<TarnAnimKnob>(area, static_cast<int32>(row.tag));
        ASSERT_NE(knob, nullptr);
        // The knob must be a direct child of the area, because the rectangles in the table are
        // relative to that container.
        EXPECT_EQ(knob->getParentView(), area);
        EXPECT_EQ(knob->getViewSize(), row.rect);
        EXPECT_EQ(knob->getNumSubPixmaps(), row.frames);
        // The film strip's frame height has to match the control's height, or the drawn frame
        // would be cut off or show part of its neighbour.
        EXPECT_DOUBLE_EQ(knob->getHeightOfOneImage(), row.rect.getHeight());
        EXPECT_EQ(knob->getHighlightRect(), row.highlight);
        EXPECT_EQ(knob->getMouseableArea(), row.mouseArea);
        EXPECT_DOUBLE_EQ(knob->getResetRadius(), row.resetRadius);
        // Angles are in radians and run clockwise from the right, as y grows downwards: 2.0944 is
        // 120 degrees and 5.2360 is 300, so the middle of the range lies at 120 + 150 = 270
        // degrees, straight up.
        EXPECT_FLOAT_EQ(knob->getStartAngle(), 2.0943952f);
        EXPECT_FLOAT_EQ(knob->getRangeAngle(), 5.2359877f);
        EXPECT_FLOAT_EQ(knob->getWheelInc(), 0.03f);
        EXPECT_FLOAT_EQ(knob->getZoomFactor(), 3.0f);
        EXPECT_FLOAT_EQ(knob->getDefaultValue(),
                        static_cast<float>(effect->getParameterObject(row.tag)->getInfo().defaultNormalizedValue));
        // The knob must follow at once, with no idle call in between. 0.625 is 5/8, exact in
        // binary, so narrowing it to float loses nothing.
        effect->setParamNormalized(row.tag, 0.625);
        EXPECT_FLOAT_EQ(knob->getValueNormalized(), 0.625f);
    }
}

// Straight above the centre a knob that turns over 300 degrees from 120 degrees shows the middle
// of its range; a double-click there sets it, unless it lies within the reset radius.
TEST_F(RhovelViewTest, DoubleClickResetsWithinTheRadiusAndSetsTheClickedAngleBeyond)
{
    const struct
    {
        Vst::ParamID tag;
        // Pixels above the centre. 'AgeP' is 123 high, so 80 lies outside its rectangle (half is
        // 61.5) but still inside its larger mouse area (half is 81.5).
        double distance;
        double expected;
    } cases[] = {
        {'WowP', 40, 0.0}, // default
        {'WowP', 60, 0.5}, // clicked angle
        {'AgeP', 70, 0.1}, // default within 75
        {'AgeP', 80, 0.5}, // clicked angle
        {'Dirt', 30, 0.2}, // small knob: always the default
        {'LoCQ', 12, 0.5}, // trim: always the default (0.5 for both Q)
        {'MixP', 40, 1.0}, // medium knob: always the default
    };
    RhovelEffect* effect = makeEffect();
    RhovelView* view = openEditor(effect);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tag << " at " << c.distance);
        // Starts from a value that is more than the tolerance away from every expected result, so
        // a click that does nothing cannot pass.
        effect->setParamNormalized(c.tag, 0.85);
        auto* knob = findControl<TarnAnimKnob>(productArea(view), static_cast<int32>(c.tag));
        ASSERT_NE(knob, nullptr);
        CPoint where = knob->getViewSize().getCenter();
        where.y -= c.distance;
        knob->onMouseDown(where, CButtonState(kLButton | kDoubleClick));
        // The tolerance of 0.01 is 3 degrees of the 300 degree turn. Parameter and knob are both
        // checked, since either could change without the other.
        EXPECT_NEAR(effect->getParamNormalized(c.tag), c.expected, 0.01);
        EXPECT_NEAR(knob->getValueNormalized(), c.expected, 0.01);
    }
}

TEST_F(RhovelViewTest, BothPowerButtonsSwitchPowerAndBothShowIt)
{
    RhovelEffect* effect = makeEffect();
    RhovelView* view = openEditor(effect);
    // Two buttons share the tag 'Powr', so each has to be searched for in its own container.
    auto* transport = findControl<TarnOnOffButton>(productArea(view), 'Powr');
    auto* toolbarPower = findControl<TarnOnOffButton>(familyToolbar(view), 'Powr');
    ASSERT_NE(transport, nullptr);
    ASSERT_NE(toolbarPower, nullptr);
    EXPECT_EQ(transport->getViewSize(), CRect(24, 514, 129, 597));
    EXPECT_EQ(transport->getValue(), 1.f);
    EXPECT_EQ(toolbarPower->getValue(), 1.f);

    click(transport);
    EXPECT_EQ(effect->getParamNormalized('Powr'), 0.0);
    EXPECT_EQ(transport->getValue(), 0.f);
    EXPECT_EQ(toolbarPower->getValue(), 0.f);

    click(toolbarPower);
    EXPECT_EQ(effect->getParamNormalized('Powr'), 1.0);
    EXPECT_EQ(transport->getValue(), 1.f);
    EXPECT_EQ(toolbarPower->getValue(), 1.f);
    // Each click is one edit gesture with its undo states, and reaches the host.
    EXPECT_EQ(handler.count(RecordingComponentHandler::Kind::kPerformEdit), 2);

    auto* speed = findControl<TarnOnOffButton>(productArea(view), 'TpSp');
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->getViewSize(), CRect(129, 514, 240, 597));
    // One click is expected to give 0, so this switch has to start at 1.
    click(speed);
    EXPECT_EQ(effect->getParamNormalized('TpSp'), 0.0);
}

TEST_F(RhovelViewTest, EveryKnobAndTrimHasItsCallout)
{
    // Listed in the order in which the callouts are children of the product area, because the loop
    // pairs them by index. Adding or reordering callouts in the view means changing this table
    // too.
    const struct
    {
        Vst::ParamID tag;
        const char* prefix;
        CRect rect;
    } rows[] = {
        {'WwSp', "Speed", {83, 63, 173, 79}},   {'WowP', "Depth", {83, 163, 173, 179}},
        {'FlSp', "Speed", {83, 201, 173, 217}}, {'Fltt', "Depth", {83, 301, 173, 317}},
        {'Dirt', "", {249, 127, 309, 143}},     {'AgeP', "", {249, 227, 309, 243}},
        {'HiCQ', "Res.", {385, 63, 475, 79}},   {'HiCt', "Freq.", {385, 163, 475, 179}},
        {'LoCQ', "Res.", {385, 201, 475, 217}}, {'LoCt', "Freq.", {385, 301, 475, 317}},
        {'Nois', "", {249, 291, 309, 307}},     {'MixP', "", {48, 468, 108, 484}},
        {'Levl', "", {148, 468, 208, 484}},
    };
    RhovelView* view = openEditor(makeEffect());
    std::vector<TarnLib::TarnCallout*> callouts;
    productArea(view)->getChildViewsOfType<TarnLib::TarnCallout>(callouts);
    // Must stop the test on a mismatch, as the loop indexes the table with the callouts' count.
    ASSERT_EQ(callouts.size(), std::size(rows));
    for (size_t i = 0; i < callouts.size(); ++i) {
        SCOPED_TRACE(rows[i].tag);
        TarnLib::TarnCallout* callout = callouts[i];
        EXPECT_EQ(callout->getTag(), static_cast<int32>(rows[i].tag));
        EXPECT_EQ(callout->getViewSize(), rows[i].rect);
        EXPECT_EQ(std::string(callout->getPrefix()), rows[i].prefix);
        EXPECT_EQ(callout->getBackColor(), CColor(216, 217, 214, 180));
        EXPECT_EQ(callout->getFontColor(), CColor(0, 0, 0, 255));
        EXPECT_EQ(callout->getStyle(), kRoundRectStyle);
        EXPECT_DOUBLE_EQ(callout->getRoundRectRadius(), 2.0);
        // Callouts stay hidden until an edit of their parameter begins.
        EXPECT_FALSE(callout->isVisible());
    }
    // An edit of "Wow Speed" shows its value with units.
    view->beginEdit('WwSp');
    EXPECT_TRUE(callouts[0]->isVisible());
    EXPECT_EQ(std::string(callouts[0]->getText()), "0.0 %");
    // Closes the gesture opened above; the VST3 edit protocol expects every beginEdit to be paired
    // with an endEdit.
    view->endEdit('WwSp');
}

TEST_F(RhovelViewTest, AboutPictureShowsOnAClickOfItsBadgeAndClosesOnAClick)
{
    RhovelView* view = openEditor(makeEffect());
    std::vector<CSplashScreen*> splashes;
    productArea(view)->getChildViewsOfType<CSplashScreen>(splashes);
    ASSERT_EQ(splashes.size(), 1u);
    CSplashScreen* about = splashes[0];
    // This is the badge's rectangle, the part that takes the click, and not the size of the
    // picture it opens.
    EXPECT_EQ(about->getViewSize(), CRect(482, 590, 528, 626));
    CPoint where = about->getViewSize().getCenter();
    about->onMouseDown(where, CButtonState(kLButton));
    EXPECT_TRUE(about->isSplashed());
    about->unSplash();
    EXPECT_FALSE(about->isSplashed());
}

TEST_F(RhovelViewTest, FirstEditorStoresTheFallbackPreferencesAndAppliesThem)
{
    RhovelView* view = openEditor(makeEffect());
    // Nothing has been chosen yet, so these texts can only come from the editor writing its
    // fallbacks to the store while opening.
    EXPECT_EQ(storedPreference("ui size"), "Normal (100%)");
    EXPECT_EQ(storedPreference("ui quality"), "High");
    EXPECT_EQ(storedPreference("mouse sensitivity"), "Default");
    EXPECT_EQ(storedPreference("tape animation"), "Always On");
    EXPECT_EQ(view->getSizeMenu()->getCurrentIndex(), 0);
    EXPECT_EQ(view->getQualityMenu()->getCurrentIndex(), 1);
    EXPECT_EQ(view->getSensitivityMenu()->getCurrentIndex(), 0);
    EXPECT_EQ(view->getTapeAnimationMenu()->getCurrentIndex(), RhovelView::kAnimationAlwaysOn);
    EXPECT_EQ(view->getFrame()->getBitmapInterpolationQuality(), BitmapInterpolationQuality::kHigh);
    EXPECT_DOUBLE_EQ(view->zoom(), 1.0);
    // The preferences menu holds the four submenus under their titles, with two separators.
    std::vector<COptionMenu*> menus;
    familyToolbar(view)->getChildViewsOfType<COptionMenu>(menus);
    ASSERT_EQ(menus.size(), 1u);
    const char* const titles[] = {"GUI Size", "GUI Quality", "", "Mouse Sensitivity", "", "Tape Animation"};
    // Four submenus and two separators. The assertion guards the getEntry calls below, which rely
    // on six entries being there.
    ASSERT_EQ(menus[0]->getNbEntries(), 6);
    for (int32 i = 0; i < 6; ++i) {
        CMenuItem* item = menus[0]->getEntry(i);
        EXPECT_EQ(item->isSeparator(), titles[i][0] == '\0') << i;
        if (!item->isSeparator()) {
            EXPECT_EQ(std::string(item->getTitle()), titles[i]) << i;
        }
    }
    // Compares the objects themselves: the submenu the user opens must be the very menu that the
    // view reads and polls.
    EXPECT_EQ(menus[0]->getEntry(5)->getSubmenu(), view->getTapeAnimationMenu());
}

TEST_F(RhovelViewTest, DisplayPreferencesApplyToTheOpenEditor)
{
    RhovelView* view = openEditor(makeEffect());
    view->getSizeMenu()->setValue(2.f);
    EXPECT_DOUBLE_EQ(view->zoom(), 1.25);
    EXPECT_DOUBLE_EQ(view->getFrame()->getZoom(), 1.25);
    // Zoom factors are absolute and do not build on each other: going from 125% to 110% gives 1.1,
    // not 1.25 * 1.1 = 1.375.
    view->getSizeMenu()->setValue(1.f);
    EXPECT_DOUBLE_EQ(view->getFrame()->getZoom(), 1.1);

    // Goes to low first because a fresh editor already starts at high; this way both steps are
    // real changes.
    view->getQualityMenu()->setValue(0.f);
    EXPECT_EQ(view->getFrame()->getBitmapInterpolationQuality(), BitmapInterpolationQuality::kLow);
    view->getQualityMenu()->setValue(1.f);
    EXPECT_EQ(view->getFrame()->getBitmapInterpolationQuality(), BitmapInterpolationQuality::kHigh);

    std::vector<CKnobBase*> knobs;
    productArea(view)->getChildViewsOfType<CKnobBase>(knobs);
    // One for each row of kKnobRows, trims included, so the sensitivity reaches all of them.
    ASSERT_EQ(knobs.size(), 13u);
    // Index 1 comes first since 0 is the fallback. In the linear mode of CKnobBase the range is
    // the drag in pixels for the full travel: 60 pixels move a knob by 0.5 at 120, but by 0.3 at
    // 200.
    for (const auto& [index, range] : {std::pair<float, float> {1.f, 120.f}, {0.f, 200.f}}) {
        view->getSensitivityMenu()->setValue(index);
        for (CKnobBase* knob : knobs)
            EXPECT_FLOAT_EQ(knob->getKnobRange(), range);
    }
}

TEST_F(RhovelViewTest, StoredPreferencesOpenTheEditorAsLeft)
{
    // Every stored value differs from its fallback, so no check below can pass on an editor that
    // ignores the store. "Default" as a quality means low interpolation, whereas the fallback is
    // "High".
    storePreference("ui size", "Big (125%)");
    storePreference("ui quality", "Default");
    storePreference("mouse sensitivity", "Higher");
    storePreference("tape animation", "Off");
    RhovelView* view = openEditor(makeEffect());
    EXPECT_DOUBLE_EQ(view->getFrame()->getZoom(), 1.25);
    EXPECT_EQ(view->getFrame()->getBitmapInterpolationQuality(), BitmapInterpolationQuality::kLow);
    auto* knob = findControl<TarnAnimKnob>(productArea(view), 'WowP');
    ASSERT_NE(knob, nullptr);
    EXPECT_FLOAT_EQ(knob->getKnobRange(), 120.f);
    EXPECT_EQ(view->getTapeAnimationMenu()->getCurrentIndex(), RhovelView::kAnimationOff);
}

TEST_F(RhovelViewTest, ChoosingOffChangesNoParameterAndPushesNoUndoState)
{
    RhovelEffect* effect = makeEffect();
    RhovelView* view = openEditor(effect);
    // The baseline is taken after opening and before the choice, so that whatever opening does to
    // the undo history or the handler is left out.
    const int32 undoCount = effect->getUndoCount();
    const int32 undoIndex = effect->getUndoIndex();
    handler.clear();
    // Entry 0 is "Off" while a fresh editor stands at "Always On", so this is a real change of the
    // preference.
    view->getTapeAnimationMenu()->setValue(0.f);
    EXPECT_EQ(storedPreference("tape animation"), "Off");
    EXPECT_EQ(effect->getUndoCount(), undoCount);
    EXPECT_EQ(effect->getUndoIndex(), undoIndex);
    EXPECT_TRUE(handler.getCalls().empty());
}

TEST_F(RhovelViewTest, ClosedEditorPollsNoPreferenceAnyMore)
{
    RhovelView* view = openEditor(makeEffect());
    TarnLib::TarnPreferenceMenu* menus[] = {view->getSizeMenu(), view->getQualityMenu(), view->getSensitivityMenu(),
                                            view->getTapeAnimationMenu()};
    // Confirms that polling runs while the editor is open; without this, the check after closing
    // would also pass for menus that never polled.
    for (TarnLib::TarnPreferenceMenu* menu : menus)
        EXPECT_TRUE(menu->isPolling());
    closeEditor(view);
    for (TarnLib::TarnPreferenceMenu* menu : menus)
        EXPECT_FALSE(menu->isPolling());
}

// A choice made in one editor reaches a second open editor at its next poll.
TEST_F(RhovelViewTest, SecondEditorFollowsTheTapeAnimationChoice)
{
    // Each editor gets its own effect, so the choice can only travel through the shared preference
    // store and not through a common parameter.
    RhovelView* first = openEditor(makeEffect());
    RhovelView* second = openEditor(makeEffect());
    first->getTapeAnimationMenu()->setValue(2.f);
    // Still the old choice: the first editor does not push its change to others.
    EXPECT_EQ(second->getTapeAnimationMenu()->getCurrentIndex(), RhovelView::kAnimationAlwaysOn);
    // Calls the poll by hand instead of waiting for a timer, which keeps the test independent of
    // timing.
    second->getTapeAnimationMenu()->onIdle();
    EXPECT_EQ(second->getTapeAnimationMenu()->getCurrentIndex(), RhovelView::kAnimationSyncWithDaw);
}

} // namespace
} // namespace TarnTest

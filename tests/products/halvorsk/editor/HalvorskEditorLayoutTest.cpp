/*
 * Checks the geometry, child order and menu structure of a newly opened editor against fixed
 * tables. Each test opens its own editor, and most then look into the product area by child index.
 * That makes the order a shared contract: first the rows of kChildren, then the callouts, and last
 * the about view. A control added or moved in the product area therefore shifts the indices that
 * several tests here, and the sensitivity test of the preferences, rely on.
 */
#include "tests/products/halvorsk/editor/HalvorskEditorFixture.h"
#include "tests/products/support/EditorPictureChecks.h"

#include "editor/controls/TarnAnimKnob.h"
#include "editor/controls/TarnCallout.h"
#include "editor/family/OskelPluginToolbarContainer.h"
#include "sdk/vstgui/cmoviebitmap.h"
#include "sdk/vstgui/conoffbutton.h"
#include "sdk/vstgui/csplashscreen.h"

#include "pluginterfaces/gui/iplugview.h"

#include <string>
#include <typeinfo>

using namespace Steinberg;
using namespace VSTGUI;

namespace HalvorskTest {
namespace {

using HalvorskEditorLayoutTest = HalvorskEditorFixture;

// The heights add up as 24 for the family toolbar, 524 for the background and 24 below it, which
// makes 572; the product area thus runs from 24 to 548.
TEST_F(HalvorskEditorLayoutTest, EditorIsBackgroundAndTwoToolbarsWide)
{
    // This first view serves the size check alone. createView hands over a reference, which
    // release gives back before openEditor makes a separate, attached editor.
    IPlugView* plugView = effect->createView(Vst::ViewType::kEditor);
    ASSERT_NE(plugView, nullptr);
    TarnTest::expectFixedSize(plugView, 1100, 572);
    plugView->release();

    TarnLib::HalvorskView* view = openEditor();
    CViewContainer* area = expectEditorFrame(view, CRect(0, 0, 1100, 572), CRect(0, 24, 1100, 548));
    ASSERT_NE(area, nullptr);
    ASSERT_NE(area->getBackground(), nullptr);
    EXPECT_DOUBLE_EQ(area->getBackground()->getWidth(), 1100);
    EXPECT_DOUBLE_EQ(area->getBackground()->getHeight(), 524);
}

// What one child of the product area is: its bitmap, kind, tag, rectangle, mouse-sensitive area, highlight
// rectangle (empty: none) and the filmstrip's frame count (0: a single picture).
enum class Kind
{
    kNeedle,
    kPicture,
    kKnob,
    kLight
};
// The row's kind decides which fields are read: bitmap and rect count for all rows, tag for all
// but pictures, mouseArea for knobs and the light, highlight for knobs, and frames for the needle
// and knobs.
struct ChildRow
{
    const char* bitmap;
    Kind kind;
    // Four characters packed into one integer, the first in the highest byte; 0 marks a picture,
    // which has no tag.
    int32 tag;
    CRect rect;
    // May differ from rect: the 'Trim' knob spans 577 to 703 but takes the mouse from 567 to 713,
    // 10 pixels further on each side.
    CRect mouseArea;
    CRect highlight;
    int32 frames;
};

// A row's position is its child index, so a new row must go where the control is drawn, and the
// child numbers in KnobsTurnThroughTheirGroupsAngles must follow. Tags do not identify a row,
// since 'Driv' and 'Powr' each occur twice.
const ChildRow kChildren[] = {
    {"vu_needle.png", Kind::kNeedle, 'MtVU', {655, 123, 784, 195.5}, {}, {}, 101},
    {"needle_cover.png", Kind::kPicture, 0, {708, 186, 731, 196}, {}, {}, 0},
    {"meter_screw.png", Kind::kKnob, 'Metr', {700, 202, 739, 241}, {700, 202, 739, 241}, {700, 202, 739, 241}, 3},
    {"drive_disc.png", Kind::kKnob, 'Driv', {159, 104, 239, 154}, {159, 104, 239, 154}, {159, 104, 239, 154}, 101},
    {"bullseye.png", Kind::kPicture, 0, {132, 52, 268, 188}, {}, {}, 0},
    {"knob_no_dot.png", Kind::kKnob, 'Driv', {144, 210, 252, 318}, {144, 210, 252, 318}, {144, 210, 252, 318}, 95},
    {"knob_small.png", Kind::kKnob, 'LoEQ', {78, 349, 186, 457}, {78, 349, 186, 457}, {78, 349, 186, 457}, 95},
    {"knob_small.png", Kind::kKnob, 'HiEQ', {213, 349, 321, 457}, {213, 349, 321, 457}, {213, 349, 321, 457}, 95},
    {"knob_small.png", Kind::kKnob, 'ACTh', {326, 71, 434, 179}, {326, 71, 434, 179}, {326, 71, 434, 179}, 95},
    {"knob_small.png", Kind::kKnob, 'DCTh', {462, 71, 570, 179}, {462, 71, 570, 179}, {462, 71, 570, 179}, 95},
    {"knob_small.png", Kind::kKnob, 'MkUp', {394, 349, 502, 457}, {394, 349, 502, 457}, {394, 349, 502, 457}, 95},
    {"pointer3.png", Kind::kKnob, 'Tmng', {326, 213, 434, 321}, {326, 203, 434, 321}, {326, 213, 434, 321}, 3},
    {"pointer3.png", Kind::kKnob, 'CpMd', {462, 213, 570, 321}, {462, 203, 570, 321}, {462, 213, 570, 321}, 3},
    {"trim.png", Kind::kKnob, 'Trvl', {702, 275, 738, 311}, {702, 275, 738, 311}, {702, 275, 738, 311}, 101},
    {"knob_big.png", Kind::kKnob, 'Trim', {577, 341, 703, 467}, {567, 331, 713, 477}, {577, 341, 703, 467}, 95},
    {"knob_big.png", Kind::kKnob, 'DrWt', {737, 341, 863, 467}, {727, 331, 873, 477}, {737, 341, 863, 467}, 95},
    {"pointer_big.png", Kind::kKnob, 'Powr', {862, 243, 1012, 393}, {872, 233, 1012, 393}, {886, 243, 988, 393}, 2},
    {"power_light.png", Kind::kLight, 'Powr', {851, 135, 1021, 195}, {851, 135, 1021, 195}, {}, 0},
};

std::string describe(const ChildRow& row)
{
    // Unpacks the tag from the highest byte down, so 'Driv' reads as "Driv" in a failure message;
    // the closing 0 ends the string.
    const char tag[5] = {char(row.tag >> 24), char(row.tag >> 16), char(row.tag >> 8), char(row.tag), 0};
    return row.tag ? std::string(tag) : std::string("picture");
}

// The pictures and controls lie in drawing order with their rectangles, areas and filmstrips.
TEST_F(HalvorskEditorLayoutTest, ProductAreaHoldsTheControlsInDrawingOrder)
{
    TarnLib::HalvorskView* view = openEditor();
    CViewContainer* area = productArea(view);
    ASSERT_NE(area, nullptr);
    constexpr size_t kCallouts = 12;
    // 18 rows, 12 callouts and the about view make 31. The assertion ends the test on a wrong
    // count, before the loop asks for children by index.
    ASSERT_EQ(area->getNbViews(), std::size(kChildren) + kCallouts + 1);
    for (size_t i = 0; i < std::size(kChildren); ++i) {
        const ChildRow& row = kChildren[i];
        // The index tells apart rows with the same label, such as the two 'Driv' knobs and the two
        // pictures.
        SCOPED_TRACE(describe(row) + " at " + std::to_string(i));
        CView* child = area->getView(static_cast<uint32>(i));
        EXPECT_EQ(child->getViewSize(), row.rect);
        ASSERT_NE(child->getBackground(), nullptr);
        EXPECT_EQ(child->getBackground()->getResourceDescription().name, row.bitmap);
        switch (row.kind) {
        case Kind::kNeedle: {
            auto* needle = dynamic_cast<CMovieBitmap*>(child);
            ASSERT_NE(needle, nullptr);
            EXPECT_EQ(needle->getTag(), row.tag);
            EXPECT_FALSE(needle->getMouseEnabled());
            EXPECT_EQ(needle->getNumSubPixmaps(), row.frames);
            // One frame is as high as the needle's rectangle, 195.5 - 123 = 72.5, half pixel
            // included.
            EXPECT_DOUBLE_EQ(needle->getHeightOfOneImage(), 72.5);
            break;
        }
        case Kind::kPicture:
            EXPECT_EQ(dynamic_cast<CControl*>(child), nullptr);
            // The bullseye, 132 to 268 across, is drawn over the drive disc at 159 to 239. If it
            // took the mouse, it would stand between the pointer and the disc.
            EXPECT_FALSE(child->getMouseEnabled());
            EXPECT_DOUBLE_EQ(child->getBackground()->getWidth(), row.rect.getWidth());
            EXPECT_DOUBLE_EQ(child->getBackground()->getHeight(), row.rect.getHeight());
            break;
        case Kind::kKnob: {
            auto* knob = dynamic_cast<TarnLib::TarnAnimKnob*>(child);
            ASSERT_NE(knob, nullptr);
            EXPECT_EQ(knob->getTag(), row.tag);
            EXPECT_EQ(knob->getMouseableArea(), row.mouseArea);
            EXPECT_EQ(knob->getHighlightRect(), row.highlight);
            EXPECT_EQ(knob->getNumSubPixmaps(), row.frames);
            EXPECT_DOUBLE_EQ(knob->getBackground()->getWidth(), row.rect.getWidth());
            // The frames are stacked from top to bottom, each as high as the control: the drive
            // disc needs 50 * 101 = 5050 pixels.
            EXPECT_DOUBLE_EQ(knob->getBackground()->getHeight(), row.rect.getHeight() * row.frames);
            break;
        }
        case Kind::kLight: {
            auto* light = dynamic_cast<COnOffButton*>(child);
            ASSERT_NE(light, nullptr);
            // The light has no highlight support, which is why its row leaves that rectangle
            // empty.
            EXPECT_EQ(dynamic_cast<TarnLib::TarnControlHighlight*>(child), nullptr);
            EXPECT_EQ(light->getTag(), row.tag);
            EXPECT_EQ(light->getStyle(), 0);
            EXPECT_EQ(light->getMouseableArea(), row.mouseArea);
            // Two pictures of 60 pixels, one for each state of the button, lie one above the
            // other.
            EXPECT_DOUBLE_EQ(light->getBackground()->getHeight(), 120);
            break;
        }
        }
    }
}

// The angles that a circular drag and a double-click outside the reset radius read, by group;
// the disc keeps VSTGUI's 135 and 270 degrees.
TEST_F(HalvorskEditorLayoutTest, KnobsTurnThroughTheirGroupsAngles)
{
    const struct
    {
        // Index into the product area, the same as the row number in kChildren; 5 is the large
        // 'Driv' knob, 3 the disc behind the bullseye.
        size_t child;
        // Both angles are in radians: 2.2689281 and 4.8869219 are 130 and 280 degrees, so those
        // knobs end at 410 degrees, which is 50 degrees past a full turn.
        float start;
        float range;
    } rows[] = {
        {2, 4.1887903f, 1.0471976f},   {3, 2.3561945f, 4.712389f},   {5, 2.2689281f, 4.8869219f},
        {6, 2.2689281f, 4.8869219f},   {10, 2.2689281f, 4.8869219f}, {11, 4.1015239f, 0.78539819f},
        {12, 4.1015239f, 0.78539819f}, {13, 2.0943952f, 5.2359877f}, {14, 2.2689281f, 4.8869219f},
        {15, 2.2689281f, 4.8869219f},  {16, 4.712389f, 0.34906584f},
    };
    TarnLib::HalvorskView* view = openEditor();
    CViewContainer* area = productArea(view);
    ASSERT_NE(area, nullptr);
    for (const auto& row : rows) {
        // The cast gives null when the index no longer points at a knob, so a shifted child order
        // fails here with the index in the message.
        auto* knob = dynamic_cast<CKnobBase*>(area->getView(static_cast<uint32>(row.child)));
        ASSERT_NE(knob, nullptr) << row.child;
        EXPECT_FLOAT_EQ(knob->getStartAngle(), row.start) << row.child;
        EXPECT_FLOAT_EQ(knob->getRangeAngle(), row.range) << row.child;
    }
}

TEST_F(HalvorskEditorLayoutTest, EveryControlButPowerAndTheMeterHasItsCallout)
{
    // Listed in the callouts' own child order, which differs from that of the controls: 'Metr'
    // comes ninth here. 'Driv' has one callout for its two knobs. Each rectangle is 70 by 18
    // pixels.
    const struct
    {
        int32 tag;
        CRect rect;
    } callouts[] = {
        {'Driv', {163, 326, 233, 344}}, {'LoEQ', {97, 465, 167, 483}},  {'HiEQ', {233, 465, 303, 483}},
        {'ACTh', {345, 187, 415, 205}}, {'DCTh', {481, 187, 551, 205}}, {'Tmng', {345, 326, 415, 344}},
        {'CpMd', {481, 326, 551, 344}}, {'MkUp', {412, 465, 482, 483}}, {'Metr', {686, 240, 756, 258}},
        {'Trvl', {685, 326, 755, 344}}, {'Trim', {605, 476, 675, 494}}, {'DrWt', {763, 476, 833, 494}},
    };
    TarnLib::HalvorskView* view = openEditor();
    CViewContainer* area = productArea(view);
    ASSERT_NE(area, nullptr);
    // The callouts follow the controls directly, so they take the indices 18 to 29 and leave 30 to
    // the about view.
    const uint32 first = static_cast<uint32>(std::size(kChildren));
    for (uint32 i = 0; i < std::size(callouts); ++i) {
        auto* callout = dynamic_cast<TarnLib::TarnCallout*>(area->getView(first + i));
        ASSERT_NE(callout, nullptr) << i;
        EXPECT_EQ(callout->getTag(), callouts[i].tag) << i;
        EXPECT_EQ(callout->getViewSize(), callouts[i].rect) << i;
        EXPECT_EQ(callout->getBackColor(), CColor(249, 245, 239, 200)) << i;
        EXPECT_EQ(callout->getStyle(), 32) << i;
        EXPECT_DOUBLE_EQ(callout->getRoundRectRadius(), 2.0) << i;
        // No control has been touched since the editor opened, so no callout may show yet.
        EXPECT_FALSE(callout->isVisible()) << i;
    }
    // Searches by tag through the whole view instead of by index, so a callout for these two would
    // be found wherever it was placed.
    EXPECT_TRUE(findAll<TarnLib::TarnCallout>(view, 'Powr').empty());
    EXPECT_TRUE(findAll<TarnLib::TarnCallout>(view, 'MtVU').empty());
}

// A click on the about area shows the picture over the whole product area; a click on the
// picture takes it away again.
TEST_F(HalvorskEditorLayoutTest, AboutPictureOpensAndClosesWithAClick)
{
    TarnLib::HalvorskView* view = openEditor();
    CViewContainer* area = productArea(view);
    ASSERT_NE(area, nullptr);
    // The about view is the last child, so its index is taken from the count and holds when rows
    // are added before it.
    auto* about = dynamic_cast<CSplashScreen*>(area->getView(area->getNbViews() - 1));
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->getViewSize(), CRect(516, 474, 584, 521));
    EXPECT_EQ(about->getTag(), -1);

    // The point lies inside the about rectangle of 516 to 584 by 474 to 521; click adds the
    // toolbar height itself.
    click(view, CPoint(550, 500));
    ASSERT_TRUE(about->isSplashed());
    CView* picture = view->getFrame()->getModalView();
    ASSERT_NE(picture, nullptr);
    // The modal view belongs to the frame, so its rectangle is in frame coordinates and starts at
    // 24, below the toolbar, while the about rectangle above is relative to the product area.
    EXPECT_EQ(picture->getViewSize(), CRect(0, 24, 1100, 548));
    ASSERT_NE(picture->getBackground(), nullptr);
    EXPECT_DOUBLE_EQ(picture->getBackground()->getWidth(), 1100);
    EXPECT_DOUBLE_EQ(picture->getBackground()->getHeight(), 524);

    // This point is outside the about rectangle but on the picture, so it is the picture that must
    // react and close.
    click(view, CPoint(100, 100));
    EXPECT_FALSE(about->isSplashed());
    EXPECT_EQ(view->getFrame()->getModalView(), nullptr);
}

// The preferences button is the one product view of the family toolbar, at its right end.
TEST_F(HalvorskEditorLayoutTest, PreferencesMenuSitsAtTheRightEndOfTheToolbar)
{
    TarnLib::HalvorskView* view = openEditor();
    std::vector<TarnLib::OskelPluginToolbarContainer*> toolbars;
    // Looks at the frame's direct children only, so the toolbar must sit in the frame itself and
    // not inside the product area.
    view->getFrame()->getChildViewsOfType<TarnLib::OskelPluginToolbarContainer>(toolbars, false);
    ASSERT_EQ(toolbars.size(), 1u);
    std::vector<COptionMenu*> menus;
    toolbars.front()->getChildViewsOfType<COptionMenu>(menus, false);
    ASSERT_EQ(menus.size(), 1u);
    COptionMenu* menu = menus.front();
    // A 24 pixel square that ends at the editor's width: 1100 - 24 = 1076.
    EXPECT_EQ(menu->getViewSize(), CRect(1076, 0, 1100, 24));
    EXPECT_EQ(menu->getTag(), -1);
    // A fully transparent font colour keeps the menu from drawing its current entry's text over
    // the button.
    EXPECT_EQ(menu->getFontColor().alpha, 0);
    ASSERT_EQ(menu->getNbEntries(), 4);
    const char* titles[] = {"GUI Size", "GUI Quality", nullptr, "Mouse Sensitivity"};
    // Runs parallel to titles; the null at index 2 is the separator in both.
    COptionMenu* submenus[] = {view->getSizeMenu(), view->getQualityMenu(), nullptr, view->getSensitivityMenu()};
    for (int32 i = 0; i < 4; ++i) {
        CMenuItem* item = menu->getEntry(i);
        ASSERT_NE(item, nullptr);
        if (!titles[i]) {
            EXPECT_TRUE(item->isSeparator());
            continue;
        }
        EXPECT_EQ(std::string(item->getTitle()), titles[i]);
        // Compares pointers: the entry must open the very menu that the view's getter returns, not
        // one with equal contents.
        EXPECT_EQ(item->getSubmenu(), submenus[i]);
    }
    const struct
    {
        COptionMenu* menu;
        int32 tag;
        // Order and wording both matter beyond this test: the preference tests choose entries by
        // index, and the chosen title is the stored value, as with index 2 and "Big (125%)".
        std::vector<std::string> entries;
    } submenuRows[] = {
        {view->getSizeMenu(), 'UiSz', {"Normal (100%)", "Medium (110%)", "Big (125%)"}},
        {view->getQualityMenu(), 'UiQl', {"Default", "High"}},
        {view->getSensitivityMenu(), 'MsSn', {"Default", "Higher"}},
    };
    for (const auto& row : submenuRows) {
        ASSERT_NE(row.menu, nullptr);
        EXPECT_EQ(row.menu->getTag(), row.tag);
        // An unequal count ends the test here, before the loop could read past the end of
        // row.entries.
        ASSERT_EQ(row.menu->getNbEntries(), static_cast<int32>(row.entries.size()));
        for (int32 i = 0; i < row.menu->getNbEntries(); ++i)
            EXPECT_EQ(std::string(row.menu->getEntry(i)->getTitle()), row.entries[i]);
    }
}

} // namespace
} // namespace HalvorskTest

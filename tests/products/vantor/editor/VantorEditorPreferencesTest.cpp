#include "tests/products/vantor/editor/VantorEditorFixture.h"

#include "sdk/vstgui/cknobbase.h"

using namespace Steinberg;
using namespace VSTGUI;
using TarnLib::TarnPreferenceMenu;

namespace TarnTest {
namespace {

using VantorEditorPreferencesTest = VantorEditorFixture;

std::vector<std::string> titlesOf(const COptionMenu* menu)
{
    std::vector<std::string> titles;
    for (int32 i = 0; i < menu->getNbEntries(); ++i)
        titles.push_back(menu->getEntry(i)->getTitle());
    return titles;
}

// Every knob of the panel, the meter-mode screw included.
std::vector<CKnobBase*> panelKnobs(TarnLib::TarnView* view)
{
    std::vector<CKnobBase*> knobs;
    VantorEditorFixture::productArea(view)->getChildViewsOfType<CKnobBase>(knobs, false);
    return knobs;
}

// The preferences button of the toolbar holds the three submenus in order, with a separator
// before the sensitivity.
TEST_F(VantorEditorPreferencesTest, PreferencesMenuHoldsSizeQualityAndSensitivity)
{
    TarnLib::VantorView* view = openEditor(makeEffect());
    auto* button = find<COptionMenu>(view, -1);
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->getNbEntries(), 4);
    EXPECT_EQ(button->getEntry(0)->getTitle(), "GUI Size");
    EXPECT_EQ(button->getEntry(1)->getTitle(), "GUI Quality");
    EXPECT_EQ(button->getEntry(3)->getTitle(), "Mouse Sensitivity");
    EXPECT_EQ(button->getEntry(0)->getSubmenu(), view->getSizeMenu());
    EXPECT_EQ(button->getEntry(1)->getSubmenu(), view->getQualityMenu());
    EXPECT_TRUE(button->getEntry(2)->isSeparator());
    EXPECT_EQ(button->getEntry(3)->getSubmenu(), view->getSensitivityMenu());
    EXPECT_EQ(titlesOf(view->getSizeMenu()),
              (std::vector<std::string> {"Normal (100%)", "Medium (110%)", "Big (125%)"}));
    EXPECT_EQ(titlesOf(view->getQualityMenu()), (std::vector<std::string> {"Default", "High"}));
    EXPECT_EQ(titlesOf(view->getSensitivityMenu()), (std::vector<std::string> {"Default", "Higher"}));
    EXPECT_EQ(button->getFontColor(), CColor(255, 255, 255, 0));
}

// With nothing stored the editor stores the fallback titles, selects "High" by itself and draws
// with high interpolation quality; size and sensitivity stay at their first entries.
TEST_F(VantorEditorPreferencesTest, FirstEditorStoresTheFallbackTitles)
{
    TarnLib::VantorView* view = openEditor(makeEffect());
    EXPECT_EQ(stored(kSizeKey), "Normal (100%)");
    EXPECT_EQ(stored(kQualityKey), "High");
    EXPECT_EQ(stored(kSensitivityKey), "Default");
    EXPECT_EQ(view->getQualityMenu()->getCurrentIndex(), 1);
    EXPECT_EQ(view->getFrame()->getBitmapInterpolationQuality(), BitmapInterpolationQuality::kHigh);
    EXPECT_EQ(view->getFrame()->getZoom(), 1.0);
    for (CKnobBase* knob : panelKnobs(view))
        EXPECT_EQ(knob->getKnobRange(), 200.f);
}

TEST_F(VantorEditorPreferencesTest, SizeAndQualityChoicesApplyAtOnce)
{
    TarnLib::VantorView* view = openEditor(makeEffect());
    CFrame* frame = view->getFrame();
    choose(view->getSizeMenu(), 2);
    EXPECT_EQ(frame->getZoom(), 1.25);
    EXPECT_EQ(frame->getViewSize(), CRect(0, 0, 1375, 338));
    EXPECT_EQ(stored(kSizeKey), "Big (125%)");
    choose(view->getSizeMenu(), 1);
    EXPECT_EQ(frame->getZoom(), 1.1);
    choose(view->getSizeMenu(), 0);
    EXPECT_EQ(frame->getZoom(), 1.0);
    EXPECT_EQ(frame->getViewSize(), CRect(0, 0, 1100, 270));

    choose(view->getQualityMenu(), 0);
    EXPECT_EQ(frame->getBitmapInterpolationQuality(), BitmapInterpolationQuality::kLow);
    EXPECT_EQ(stored(kQualityKey), "Default");
    choose(view->getQualityMenu(), 1);
    EXPECT_EQ(frame->getBitmapInterpolationQuality(), BitmapInterpolationQuality::kHigh);
}

// "Higher" gives every knob 120 pixels of mouse travel for the full range; "Default" 200.
TEST_F(VantorEditorPreferencesTest, SensitivityChangesEveryKnobsRange)
{
    TarnLib::VantorView* view = openEditor(makeEffect());
    ASSERT_EQ(panelKnobs(view).size(), 12u);
    choose(view->getSensitivityMenu(), 1);
    for (CKnobBase* knob : panelKnobs(view))
        EXPECT_EQ(knob->getKnobRange(), 120.f) << knob->getTag();
    EXPECT_EQ(stored(kSensitivityKey), "Higher");
    choose(view->getSensitivityMenu(), 0);
    for (CKnobBase* knob : panelKnobs(view))
        EXPECT_EQ(knob->getKnobRange(), 200.f) << knob->getTag();
}

// Stored preferences apply while the editor opens, without any user action.
TEST_F(VantorEditorPreferencesTest, StoredPreferencesApplyWhenTheEditorOpens)
{
    store(kSizeKey, "Medium (110%)");
    store(kQualityKey, "Default");
    store(kSensitivityKey, "Higher");
    TarnLib::VantorView* view = openEditor(makeEffect());
    EXPECT_EQ(view->getFrame()->getZoom(), 1.1);
    EXPECT_EQ(view->getFrame()->getBitmapInterpolationQuality(), BitmapInterpolationQuality::kLow);
    for (CKnobBase* knob : panelKnobs(view))
        EXPECT_EQ(knob->getKnobRange(), 120.f) << knob->getTag();
    // A title of another spelling is no entry: the editor keeps its default.
    store(kSizeKey, "big (125%)");
    TarnLib::VantorView* other = openEditor(makeEffect());
    EXPECT_EQ(other->getFrame()->getZoom(), 1.0);
}

#ifndef _WIN32
// A choice in one editor reaches the other open editor of the product within a second; after
// an editor closes, its menus no longer poll and it follows nothing. (The timers of the Windows
// build are the message loop's and do not run in tests.)
TEST_F(VantorEditorPreferencesTest, OpenEditorsShareTheChoicesUntilTheyClose)
{
    TarnLib::VantorView* first = openEditor(makeEffect());
    TarnLib::VantorView* second = openEditor(makeEffect());
    choose(first->getSizeMenu(), 2);
    EXPECT_EQ(second->getFrame()->getZoom(), 1.0);
    advanceTimers(TarnPreferenceMenu::kPollInterval);
    EXPECT_EQ(second->getFrame()->getZoom(), 1.25);
    EXPECT_EQ(second->getSizeMenu()->getCurrentIndex(), 2);

    closeEditor(second);
    for (TarnPreferenceMenu* menu : {second->getSizeMenu(), second->getQualityMenu(), second->getSensitivityMenu()})
        EXPECT_FALSE(menu->isPolling());
    choose(first->getSizeMenu(), 0);
    advanceTimers(3 * TarnPreferenceMenu::kPollInterval);
    EXPECT_EQ(second->getSizeMenu()->getCurrentIndex(), 2);
    EXPECT_EQ(stored(kSizeKey), "Normal (100%)");
    EXPECT_TRUE(first->getSizeMenu()->isPolling());
}
#endif

} // namespace
} // namespace TarnTest

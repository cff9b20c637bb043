#include "tests/products/halvorsk/editor/HalvorskEditorFixture.h"

#include "sdk/vstgui/cknobbase.h"

#ifndef _WIN32
#include "sdk/vst3/TimerPump.h"
#endif

#include <vector>

using namespace Steinberg;
using namespace VSTGUI;

namespace HalvorskTest {
namespace {

using HalvorskEditorPreferencesTest = HalvorskEditorFixture;

// The mouse travel of every knob of the product area; empty when they differ.
std::vector<float> knobRanges(TarnLib::TarnView* view)
{
    std::vector<CKnobBase*> knobs;
    HalvorskEditorFixture::productArea(view)->getChildViewsOfType<CKnobBase>(knobs, false);
    std::vector<float> ranges;
    for (const CKnobBase* knob : knobs)
        ranges.push_back(knob->getKnobRange());
    return ranges;
}

void expectKnobRanges(TarnLib::TarnView* view, float range)
{
    const std::vector<float> ranges = knobRanges(view);
    // The screw, the disc, twelve knobs and pointers.
    ASSERT_EQ(ranges.size(), 14u);
    for (float each : ranges)
        EXPECT_FLOAT_EQ(each, range);
}

void expectSize(TarnLib::TarnView* view, double zoom, CCoord width, CCoord height)
{
    EXPECT_DOUBLE_EQ(view->getFrame()->getZoom(), zoom);
    EXPECT_EQ(view->getFrame()->getWidth(), width);
    EXPECT_EQ(view->getFrame()->getHeight(), height);
}

// With nothing stored the editor stores the fallback titles and applies "High" by itself; size
// and sensitivity stay at their first entries.
TEST_F(HalvorskEditorPreferencesTest, FirstEditorStoresTheFallbacksAndDrawsWithHighQuality)
{
    TarnLib::HalvorskView* view = openEditor();
    EXPECT_EQ(stored(kSizeKey), "Normal (100%)");
    EXPECT_EQ(stored(kQualityKey), "High");
    EXPECT_EQ(stored(kSensitivityKey), "Default");
    EXPECT_EQ(view->getQualityMenu()->getCurrentIndex(), 1);
    EXPECT_EQ(view->getFrame()->getBitmapInterpolationQuality(), BitmapInterpolationQuality::kHigh);
    expectSize(view, 1.0, 1100, 572);
    expectKnobRanges(view, 200.f);
}

TEST_F(HalvorskEditorPreferencesTest, SizeChoicesZoomTheEditor)
{
    TarnLib::HalvorskView* view = openEditor();
    choose(view->getSizeMenu(), 2);
    expectSize(view, 1.25, 1375, 715);
    EXPECT_EQ(stored(kSizeKey), "Big (125%)");
    choose(view->getSizeMenu(), 1);
    EXPECT_DOUBLE_EQ(view->getFrame()->getZoom(), 1.1);
    choose(view->getSizeMenu(), 0);
    expectSize(view, 1.0, 1100, 572);
}

TEST_F(HalvorskEditorPreferencesTest, QualityChoicesSetTheInterpolation)
{
    TarnLib::HalvorskView* view = openEditor();
    choose(view->getQualityMenu(), 0);
    EXPECT_EQ(view->getFrame()->getBitmapInterpolationQuality(), BitmapInterpolationQuality::kLow);
    EXPECT_EQ(stored(kQualityKey), "Default");
    choose(view->getQualityMenu(), 1);
    EXPECT_EQ(view->getFrame()->getBitmapInterpolationQuality(), BitmapInterpolationQuality::kHigh);
}

// "Higher" gives every knob 120 pixels of travel for the full range, and a drag shows it.
TEST_F(HalvorskEditorPreferencesTest, HigherSensitivityShortensEveryKnobsTravel)
{
    TarnLib::HalvorskView* view = openEditor();
    choose(view->getSensitivityMenu(), 1);
    expectKnobRanges(view, 120.f);
    EXPECT_EQ(stored(kSensitivityKey), "Higher");
    const CPoint mix = productArea(view)->getView(15)->getViewSize().getCenter();
    effect->setParamNormalized('DrWt', 0.0);
    drag(view, mix, 0, -60);
    EXPECT_NEAR(effect->getParamNormalized('DrWt'), 0.5, 1e-6);
    choose(view->getSensitivityMenu(), 0);
    expectKnobRanges(view, 200.f);
}

// Stored choices apply as the editor opens.
TEST_F(HalvorskEditorPreferencesTest, StoredChoicesApplyAtOpening)
{
    store(kSizeKey, "Big (125%)");
    store(kQualityKey, "Default");
    store(kSensitivityKey, "Higher");
    TarnLib::HalvorskView* view = openEditor();
    expectSize(view, 1.25, 1375, 715);
    EXPECT_EQ(view->getFrame()->getBitmapInterpolationQuality(), BitmapInterpolationQuality::kLow);
    expectKnobRanges(view, 120.f);
}

// A choice made in one editor reaches another open editor at its next poll; a closed editor
// polls no more.
TEST_F(HalvorskEditorPreferencesTest, OpenEditorsFollowEachOtherAndClosedOnesStopPolling)
{
    TarnLib::HalvorskView* first = openEditor();
    TarnLib::HalvorskView* second = openEditor();
    choose(first->getSizeMenu(), 2);
    EXPECT_DOUBLE_EQ(second->getFrame()->getZoom(), 1.0);
    second->getSizeMenu()->onIdle();
    EXPECT_DOUBLE_EQ(second->getFrame()->getZoom(), 1.25);

    closeEditor(second);
    for (const TarnLib::TarnPreferenceMenu* menu :
         {second->getSizeMenu(), second->getQualityMenu(), second->getSensitivityMenu()})
        EXPECT_FALSE(menu->isPolling());
    EXPECT_TRUE(first->getSizeMenu()->isPolling());
#ifndef _WIN32
    choose(first->getSizeMenu(), 0);
    TimerPump::instance().advance(2 * TarnLib::TarnPreferenceMenu::kPollInterval);
    EXPECT_EQ(second->getSizeMenu()->getCurrentIndex(), 2);
    EXPECT_DOUBLE_EQ(second->zoom(), 1.25);
#endif
}

} // namespace
} // namespace HalvorskTest

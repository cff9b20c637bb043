/*
 * Checks the complete editor of the test product on an effect made anew in each test. Values are
 * followed both ways: from the effect to the controls, and from a control gesture to the effect
 * and the host handler. The meter updates at the idle tick, while other controls follow at once.
 * The chosen size outlives the editor, so the test that changes it has to set it back.
 */
#include "tests/editor/family/EditorFixture.h"
#include "tests/products/support/EditorPictureChecks.h"
#include "tests/host/TestViewAttachment.h"

#include "editor/controls/TarnAnimKnob.h"
#include "editor/controls/TarnCallout.h"
#include "sdk/vstgui/ctextedit.h"
#include "sdk/vstgui/ctextlabel.h"

#include "pluginterfaces/gui/iplugview.h"

using namespace Steinberg;
using namespace VSTGUI;

namespace TarnTest {
namespace {

using TestProductEditorTest = EditorFixture;

TEST_F(TestProductEditorTest, CreateViewGivesTheEditorOnlyForItsName)
{
    TestFxEffect* effect = makeEffect();
    EXPECT_EQ(effect->createView("other"), nullptr);
    IPlugView* view = effect->createView(Vst::ViewType::kEditor);
    ASSERT_NE(view, nullptr);
    expectFixedSize(view, 400, 248);
    // createView hands its caller a reference. This view is not attached to a window, so releasing
    // it is all the clean-up needed.
    view->release();
}

TEST_F(TestProductEditorTest, OpenEditorHasItsPanelBetweenTheToolbars)
{
    TestFxView* view = openEditor(makeEffect());
    // The height of 248 is the panel's 200 plus a strip of 24 above and one below, which puts the
    // panel between y = 24 and y = 224.
    ASSERT_NE(expectEditorFrame(view, CRect(0, 0, 400, 248), CRect(0, 24, 400, 224)), nullptr);
    CFrame* frame = view->getFrame();
    EXPECT_EQ(frame->getView(1), familyToolbar(view));
    EXPECT_EQ(frame->getView(2), distributorToolbar(view));
    EXPECT_EQ(distributorToolbar(view)->getViewSize(), CRect(0, 224, 400, 248));
    // The settings menu is the product's toolbar view at the right end.
    std::vector<COptionMenu*> menus;
    familyToolbar(view)->getChildViewsOfType<COptionMenu>(menus);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0]->getViewSize(), CRect(376, 0, 400, 24));
}

TEST_F(TestProductEditorTest, ControlsFollowTheEffectAndReachIt)
{
    TestFxEffect* effect = makeEffect();
    TestFxView* view = openEditor(effect);
    CFrame* frame = view->getFrame();
    // Knob, text entry and callout share the tag 'Gain'; the type given to findControl tells them
    // apart.
    auto* knob = findControl<TarnLib::TarnAnimKnob>(frame, 'Gain');
    auto* entry = findControl<CTextEdit>(frame, 'Gain');
    ASSERT_NE(knob, nullptr);
    ASSERT_NE(entry, nullptr);
    effect->setParamNormalized('Gain', 0.75);
    EXPECT_FLOAT_EQ(knob->getValueNormalized(), 0.75f);
    // Just the unit at the end is compared, so the test does not depend on how the number is
    // written.
    EXPECT_EQ(entry->getText().substr(entry->getText().size() - 3), " dB");

    // The way back, from knob to effect. The single performEdit counted below also shows that the
    // setParamNormalized call above was not reported to the host.
    knob->beginEdit();
    knob->setValue(0.25f);
    knob->valueChanged();
    knob->endEdit();
    EXPECT_NEAR(effect->getParamNormalized('Gain'), 0.25, 1e-6);
    EXPECT_EQ(handler.count(RecordingComponentHandler::Kind::kPerformEdit), 1);
}

TEST_F(TestProductEditorTest, MeterFollowsAtTheIdleTick)
{
    TestFxEffect* effect = makeEffect();
    TestFxView* view = openEditor(effect);
    auto* meter = findControl<CTextLabel>(view->getFrame(), 'MtGR');
    ASSERT_NE(meter, nullptr);
    const std::string before = meter->getText();
    // Naming EditController calls the base version directly and passes over an override in the
    // effect. The value changes, yet the meter keeps its text until idle runs.
    effect->EditController::setParamNormalized('MtGR', 1.0);
    EXPECT_EQ(meter->getText(), before);
    idle(view);
    EXPECT_NE(meter->getText(), before);
}

TEST_F(TestProductEditorTest, CalloutShowsDuringAnEditAndHidesAfterItsDelay)
{
    TestFxView* view = openEditor(makeEffect());
    auto* callout = findControl<TarnLib::TarnCallout>(view->getFrame(), 'Gain');
    ASSERT_NE(callout, nullptr);
    EXPECT_FALSE(callout->isVisible());
    view->beginEdit('Gain');
    EXPECT_TRUE(callout->isVisible());
    view->endEdit('Gain');
    // The editor's clock answers the recorded tick, which does not advance by itself, so the check
    // is given that tick instead of waiting in real time.
    expectCalloutHidesAfterItsDelay(callout, utils().tick);
}

TEST_F(TestProductEditorTest, SizePreferenceZoomsTheEditor)
{
    TestFxView* view = openEditor(makeEffect());
    TarnLib::TarnPreferenceMenu* sizeMenu = view->getSizeMenu();
    ASSERT_NE(sizeMenu, nullptr);
    EXPECT_EQ(sizeMenu->getCurrentIndex(), 0);
    // The value is the entry's index, not a normalized number: entry 2 stands for a zoom of 1.25.
    // Setting it is enough to apply the zoom.
    sizeMenu->setValue(2.f);
    EXPECT_DOUBLE_EQ(view->zoom(), 1.25);
    EXPECT_DOUBLE_EQ(view->getFrame()->getZoom(), 1.25);
    TestViewAttachment::detach(view);
    // The menu is still read after the editor is detached, so it must outlive the attachment, but
    // by then it must have stopped polling.
    EXPECT_FALSE(sizeMenu->isPolling());
    // A second editor of the product opens at the stored size.
    TestFxView* second = openEditor(makeEffect());
    EXPECT_EQ(second->getSizeMenu()->getCurrentIndex(), 2);
    EXPECT_DOUBLE_EQ(second->zoom(), 1.25);
    // The size is a stored preference. Without going back to entry 0, editors opened later would
    // start at 1.25, and this test's own first check expects 0.
    second->getSizeMenu()->setValue(0.f);
}

} // namespace
} // namespace TarnTest

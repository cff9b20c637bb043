#include "tests/products/vantor/editor/VantorEditorFixture.h"

#include "sdk/vstgui/cmoviebitmap.h"
#include "sdk/vstgui/coffscreenimage.h"

#include "pluginterfaces/vst/vstspeaker.h"

using namespace Steinberg;
using namespace VSTGUI;
using TarnLib::TarnAnimKnob;
using TarnLib::TarnCallout;
using TarnLib::TarnOnOffButton;
using Call = TarnTest::RecordingComponentHandler::Call;
using Kind = TarnTest::RecordingComponentHandler::Kind;

namespace TarnTest {
namespace {

using VantorEditorRulesTest = VantorEditorFixture;

// Panel coordinates (the product area starts 24 pixels down) as editor coordinates.
CPoint onPanel(double x, double y)
{
    return CPoint(x, y + 24);
}

CPoint centreOf(const CView* view)
{
    const CRect rect = view->getViewSize();
    return onPanel(rect.getCenter().x, rect.getCenter().y);
}

TarnCallout* calloutOf(TarnLib::TarnView* view, int32 tag)
{
    return VantorEditorFixture::find<TarnCallout>(view, tag);
}

bool setOutputArrangement(TarnLib::VantorEffect* effect, Vst::SpeakerArrangement arrangement)
{
    Vst::SpeakerArrangement inputs[] = {arrangement, arrangement};
    return effect->setBusArrangements(inputs, 2, &arrangement, 1) == kResultOk;
}

// The detector label and the Link knob follow the output bus at the next idle tick.
TEST_F(VantorEditorRulesTest, StereoLinkControlsHideWhileTheOutputIsMono)
{
    TarnLib::VantorEffect* effect = makeEffect();
    TarnLib::VantorView* view = openEditor(effect);
    auto* link = find<TarnAnimKnob>(view, 'Link');
    CView* label = nullptr;
    CViewContainer* area = productArea(view);
    for (uint32 i = 0; i < area->getNbViews(); ++i) {
        if (area->getView(i)->getViewSize() == CRect(413, 14, 470, 67))
            label = area->getView(i);
    }
    ASSERT_NE(link, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(link->isVisible());
    EXPECT_TRUE(label->isVisible());
    ASSERT_TRUE(setOutputArrangement(effect, Vst::SpeakerArr::kMono));
    EXPECT_TRUE(link->isVisible());
    idle(view);
    EXPECT_FALSE(link->isVisible());
    EXPECT_FALSE(label->isVisible());
    // A hidden knob takes no click.
    const float before = link->getValue();
    drag(view, centreOf(link), 0, -40);
    EXPECT_EQ(link->getValue(), before);
    ASSERT_TRUE(setOutputArrangement(effect, Vst::SpeakerArr::kStereo));
    idle(view);
    EXPECT_TRUE(link->isVisible());
    EXPECT_TRUE(label->isVisible());
}

// The external-sidechain button is there in every host but a VST2 one.
TEST_F(VantorEditorRulesTest, SidechainButtonHidesUnderTheVst2Entry)
{
    const struct
    {
        Wrapper wrapper;
        bool visible;
    } cases[] = {{Wrapper::kNone, true}, {Wrapper::kVst2, false}, {Wrapper::kAax, true}};
    for (const auto& c : cases) {
        TarnLib::VantorView* view = openEditor(makeEffect(c.wrapper));
        auto* button = find<COnOffButton>(view, 'ExSc');
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isVisible(), c.visible) << int(c.wrapper);
        idle(view);
        EXPECT_EQ(button->isVisible(), c.visible) << int(c.wrapper);
    }
}

// The lamp reads its right column while Power is off, in its off and its on row.
TEST_F(VantorEditorRulesTest, MonitorLampColumnFollowsPower)
{
    TarnLib::VantorEffect* effect = makeEffect();
    TarnLib::VantorView* view = openEditor(effect);
    std::vector<TarnOnOffButton*> buttons;
    productArea(view)->getChildViewsOfType<TarnOnOffButton>(buttons, false);
    ASSERT_EQ(buttons.size(), 2u);
    TarnOnOffButton* lamp = buttons[1];
    ASSERT_EQ(lamp->getTag(), int32('Lstn'));
    const struct
    {
        double power;
        double monitor;
        CPoint offset;
    } cases[] = {{1.0, 0.0, {0, 0}}, {1.0, 1.0, {0, 0}}, {0.0, 0.0, {46, 0}}, {0.0, 1.0, {46, 0}}, {0.6, 1.0, {46, 0}}};
    for (const auto& c : cases) {
        effect->setParamNormalized('Powr', c.power);
        effect->setParamNormalized('Lstn', c.monitor);
        idle(view);
        EXPECT_EQ(lamp->getBitmapOffset(), c.offset) << c.power << " " << c.monitor;
        EXPECT_EQ(lamp->getValue(), float(c.monitor));
    }
}

#ifndef _WIN32
// The lamp's pixels as the editor draws them, row by row (the Windows backend does not draw yet).
std::vector<uint32> lampPixels(TarnLib::TarnView* view)
{
    const COffscreenImage image = COffscreenImage::render(view->getFrame());
    std::vector<uint32> pixels;
    for (uint32 y = 24 + 24; y < 24 + 79; ++y) {
        for (uint32 x = 637; x < 683; ++x) {
            const CColor color = image.getPixel(x, y);
            pixels.push_back(uint32(color.red) << 24 | uint32(color.green) << 16 | uint32(color.blue) << 8 |
                             color.alpha);
        }
    }
    return pixels;
}

// Power picks the lamp picture's column, Monitor its row: the lit lamp is dimmed while Power is
// off, and Monitor lights it in either column. (The artwork draws the unlit lamp alike in both
// columns.)
TEST_F(VantorEditorRulesTest, MonitorLampDrawsTheCellOfItsState)
{
    TarnLib::VantorEffect* effect = makeEffect();
    TarnLib::VantorView* view = openEditor(effect);
    auto cell = [&](double power, double monitor) {
        effect->setParamNormalized('Powr', power);
        effect->setParamNormalized('Lstn', monitor);
        idle(view);
        return lampPixels(view);
    };
    const std::vector<uint32> litOn = cell(1.0, 1.0);
    const std::vector<uint32> litOff = cell(0.0, 1.0);
    const std::vector<uint32> unlitOff = cell(0.0, 0.0);
    const std::vector<uint32> unlitOn = cell(1.0, 0.0);
    EXPECT_NE(litOn, litOff);
    EXPECT_NE(litOn, unlitOn);
    EXPECT_NE(litOff, unlitOff);
    EXPECT_EQ(cell(1.0, 1.0), litOn);
}
#endif

// A click on the lamp toggles Monitor for the host, shows "Sidechain" or "Program" for 400 ms and
// leaves the undo history alone; a knob gesture saves two undo states and shows its callout.
TEST_F(VantorEditorRulesTest, MonitorClickFlashesItsCalloutWithoutUndoState)
{
    TarnLib::VantorEffect* effect = makeEffect();
    TarnLib::VantorView* view = openEditor(effect);
    std::vector<TarnOnOffButton*> buttons;
    productArea(view)->getChildViewsOfType<TarnOnOffButton>(buttons, false);
    TarnOnOffButton* lamp = buttons.at(1);
    TarnCallout* callout = calloutOf(view, 'Lstn');
    ASSERT_NE(callout, nullptr);
    const int32 undoStates = effect->getUndoCount();
    handler.clear();

    click(view, centreOf(lamp));
    EXPECT_EQ(effect->getParamNormalized('Lstn'), 1.0);
    EXPECT_EQ(handler.getCalls(), (std::vector<Call> {{Kind::kBeginEdit, 'Lstn', 0.0, 0},
                                                      {Kind::kPerformEdit, 'Lstn', 1.0, 0},
                                                      {Kind::kEndEdit, 'Lstn', 0.0, 0}}));
    EXPECT_EQ(effect->getUndoCount(), undoStates);
    EXPECT_TRUE(callout->isVisible());
    // The bound callout then follows the parameter: its text, a blank and its (empty) units.
    EXPECT_EQ(callout->getText(), "Sidechain ");
    expectCalloutHidesAfterItsDelay(callout, utils().tick);

    click(view, centreOf(lamp));
    EXPECT_EQ(effect->getParamNormalized('Lstn'), 0.0);
    EXPECT_EQ(callout->getText(), "Program ");
    EXPECT_EQ(effect->getUndoCount(), undoStates);

    auto* input = find<TarnAnimKnob>(view, 'Inpt');
    drag(view, centreOf(input), 0, -50);
    EXPECT_EQ(effect->getUndoCount(), undoStates + 2);
    EXPECT_TRUE(calloutOf(view, 'Inpt')->isVisible());
    EXPECT_EQ(calloutOf(view, 'Inpt')->getText(), "13.5 dB");
}

// The knob range of 200 pixels for the full range in the host's linear mode, three times that
// with Shift; the wheel steps by 0.03, a tenth of it with Shift; Control-click and double-click
// reset; automation moves the knob.
TEST_F(VantorEditorRulesTest, KnobsDragWheelResetAndFollowAutomation)
{
    TarnLib::VantorEffect* effect = makeEffect();
    TarnLib::VantorView* view = openEditor(effect);
    auto* torque = find<TarnAnimKnob>(view, 'Torq');
    ASSERT_NE(torque, nullptr);
    const CPoint centre = centreOf(torque);
    drag(view, centre, 0, -60);
    EXPECT_NEAR(effect->getParamNormalized('Torq'), 0.2 + 0.3, 1e-6);
    drag(view, centre, 0, -60, kShift);
    EXPECT_NEAR(effect->getParamNormalized('Torq'), 0.5 + 0.1, 1e-6);
    CPoint wheelAt(centre.x, centre.y);
    view->getFrame()->platformOnMouseWheel(wheelAt, kMouseWheelAxisY, 1.f, 0);
    EXPECT_NEAR(effect->getParamNormalized('Torq'), 0.63, 1e-6);
    view->getFrame()->platformOnMouseWheel(wheelAt, kMouseWheelAxisY, -1.f, kShift);
    EXPECT_NEAR(effect->getParamNormalized('Torq'), 0.627, 1e-6);
    click(view, centre, kLButton | kControl);
    EXPECT_NEAR(effect->getParamNormalized('Torq'), 0.2, 1e-6);

    effect->setParamNormalized('Torq', 0.75);
    EXPECT_FLOAT_EQ(torque->getValue(), 0.75f);
}

// A double-click anywhere on a knob, its corner included, resets it to the parameter's default.
TEST_F(VantorEditorRulesTest, DoubleClickResetsEveryKnobWhereverItLands)
{
    const struct
    {
        int32 tag;
        double defaultValue;
    } knobs[] = {{'Inpt', 0.0}, {'Torq', 0.2},  {'Outp', 0.5}, {'Attk', 0.5}, {'Rels', 0.5}, {'ScSh', 0.5},
                 {'ScFq', 0.5}, {'Dens', 0.25}, {'Emph', 0.5}, {'Link', 1.0}, {'DrWt', 1.0}, {'Metr', 0.5}};
    TarnLib::VantorEffect* effect = makeEffect();
    TarnLib::VantorView* view = openEditor(effect);
    for (const auto& knob : knobs) {
        auto* control = find<TarnAnimKnob>(view, knob.tag);
        ASSERT_NE(control, nullptr);
        effect->setParamNormalized(knob.tag, knob.defaultValue > 0.4 ? 0.0 : 1.0);
        const CRect rect = control->getViewSize();
        click(view, onPanel(rect.left + 2, rect.top + 2), kLButton | kDoubleClick);
        // The control holds the default in single precision.
        EXPECT_EQ(effect->getParamNormalized(knob.tag), double(float(knob.defaultValue))) << knob.tag;
    }
}

// The needle shows the "VU Meter" value at the next idle tick and redraws only then.
TEST_F(VantorEditorRulesTest, NeedleFollowsTheMeterAtTheIdleTick)
{
    TarnLib::VantorEffect* effect = makeEffect();
    TarnLib::VantorView* view = openEditor(effect);
    auto* needle = find<CMovieBitmap>(view, 'MtVU');
    ASSERT_NE(needle, nullptr);
    effect->setParamNormalized('MtVU', 0.6666667);
    EXPECT_NE(needle->getValue(), 0.6666667f);
    idle(view);
    EXPECT_EQ(needle->getValue(), 0.6666667f);
    // The meter's timer writes it every 5 ms whatever the editor does.
    effect->setParamNormalized('MByp', 1.0);
    effect->onTimerTick();
    idle(view);
    EXPECT_EQ(needle->getValue(), 0.f);
}

} // namespace
} // namespace TarnTest

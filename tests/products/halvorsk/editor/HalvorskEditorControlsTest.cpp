#include "tests/products/halvorsk/editor/HalvorskEditorFixture.h"

#include "core/effect/ITarnEffect.h"
#include "editor/controls/TarnAnimKnob.h"
#include "editor/controls/TarnCallout.h"
#include "sdk/vstgui/cmoviebitmap.h"
#include "sdk/vstgui/conoffbutton.h"

#include <cmath>
#include <string>

using namespace Steinberg;
using namespace VSTGUI;
using Kind = TarnTest::RecordingComponentHandler::Kind;

namespace HalvorskTest {
namespace {

using HalvorskEditorControlsTest = HalvorskEditorFixture;

// The knobs of a tag in drawing order: for Drive the disc, then the knob.
TarnLib::TarnAnimKnob* knob(TarnLib::TarnView* view, int32 tag, size_t index = 0)
{
    const auto knobs = HalvorskEditorFixture::findAll<TarnLib::TarnAnimKnob>(view, tag);
    return index < knobs.size() ? knobs[index] : nullptr;
}

CPoint centre(const CView* view)
{
    return view->getViewSize().getCenter();
}

// Dragging the Drive knob turns the disc, dragging the disc turns the knob; both edit Drive and
// show its callout while the gesture lasts.
TEST_F(HalvorskEditorControlsTest, DriveKnobAndDiscMoveTogether)
{
    TarnLib::HalvorskView* view = openEditor();
    TarnLib::TarnAnimKnob* disc = knob(view, 'Driv', 0);
    TarnLib::TarnAnimKnob* driveKnob = knob(view, 'Driv', 1);
    ASSERT_NE(disc, nullptr);
    ASSERT_NE(driveKnob, nullptr);
    auto* callout = find<TarnLib::TarnCallout>(view, 'Driv');
    ASSERT_NE(callout, nullptr);

    // 200 pixels of travel cover the whole range: 50 up is a quarter, 10 dB.
    const CPoint knobCentre = centre(driveKnob);
    press(view, knobCentre);
    moveTo(view, CPoint(knobCentre.x, knobCentre.y - 50));
    EXPECT_TRUE(callout->isVisible());
    EXPECT_EQ(callout->getText(), "10.0 dB");
    release(view, CPoint(knobCentre.x, knobCentre.y - 50));
    EXPECT_NEAR(effect->getParamNormalized('Driv'), 0.25, 1e-6);
    EXPECT_FLOAT_EQ(disc->getValueNormalized(), 0.25f);

    handler.clear();
    drag(view, centre(disc), 0, -50);
    EXPECT_NEAR(effect->getParamNormalized('Driv'), 0.5, 1e-6);
    EXPECT_FLOAT_EQ(driveKnob->getValueNormalized(), 0.5f);
    EXPECT_EQ(callout->getText(), "20.0 dB");
    ASSERT_FALSE(handler.getCalls().empty());
    for (const auto& call : handler.getCalls())
        EXPECT_EQ(call.id, TarnLib::kDriveId);
    EXPECT_EQ(handler.count(Kind::kBeginEdit), 1);
    EXPECT_EQ(handler.count(Kind::kEndEdit), 1);

    // The host's automation reaches both.
    effect->setParamNormalized('Driv', 0.75);
    EXPECT_FLOAT_EQ(disc->getValueNormalized(), 0.75f);
    EXPECT_FLOAT_EQ(driveKnob->getValueNormalized(), 0.75f);
}

// The power light, the Power pointer and the toolbar's power button each switch Power, and all
// three show it.
TEST_F(HalvorskEditorControlsTest, PowerLightPointerAndToolbarButtonShowAndSwitchPower)
{
    TarnLib::HalvorskView* view = openEditor();
    auto* light = find<COnOffButton>(view, 'Powr');
    TarnLib::TarnAnimKnob* pointer = knob(view, 'Powr');
    CControl* toolbarButton = toolbarPowerButton(view);
    ASSERT_NE(light, nullptr);
    ASSERT_NE(pointer, nullptr);
    ASSERT_NE(toolbarButton, nullptr);
    ASSERT_EQ(toolbarButton->getTag(), 'Powr');
    auto expectPower = [&](float on) {
        EXPECT_EQ(effect->getParamNormalized('Powr'), on);
        EXPECT_EQ(light->getValueNormalized(), on);
        EXPECT_EQ(pointer->getValueNormalized(), on);
        EXPECT_EQ(toolbarButton->getValueNormalized(), on);
    };
    expectPower(1.f);

    click(view, centre(light));
    expectPower(0.f);

    CPoint toolbarCentre = toolbarButton->getViewSize().getCenter();
    view->getFrame()->platformOnMouseDown(toolbarCentre, kLButton);
    view->getFrame()->platformOnMouseUp(toolbarCentre, kLButton);
    expectPower(1.f);

    // The pointer turns off with a drag down past its left end.
    drag(view, centre(pointer), 0, 250);
    expectPower(0.f);
}

// A double-click within the group's radius of the centre resets to the default; farther out it
// sets the value of the clicked angle (straight left of the centre here).
TEST_F(HalvorskEditorControlsTest, DoubleClickResetsWithinTheGroupsRadius)
{
    const struct
    {
        int32 tag;
        size_t index;
        double radius;
        double before;
        double defaultValue;
        // The value at 180 degrees: (180 - start) / range of the group, or the nearer end.
        double leftValue;
    } rows[] = {
        {'Driv', 1, 44, 0.6, 0.0, 50. / 280.}, {'LoEQ', 0, 44, 0.9, 0.5, 50. / 280.},
        {'HiEQ', 0, 44, 0.9, 0.5, 50. / 280.}, {'ACTh', 0, 44, 0.6, 0.0, 50. / 280.},
        {'DCTh', 0, 44, 0.9, 0.5, 50. / 280.}, {'MkUp', 0, 44, 0.6, 0.0, 50. / 280.},
        {'Tmng', 0, 38, 1.0, 0.5, 0.0},        {'CpMd', 0, 38, 1.0, 0.5, 0.0},
        {'Trim', 0, 57, 0.9, 0.5, 50. / 280.}, {'DrWt', 0, 57, 0.6, 1.0, 50. / 280.},
        {'Powr', 0, 62, 0.0, 1.0, 0.0},
    };
    TarnLib::HalvorskView* view = openEditor();
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(1, char(row.tag >> 24)) + char(row.tag >> 16) + char(row.tag >> 8) + char(row.tag));
        TarnLib::TarnAnimKnob* control = knob(view, row.tag, row.index);
        ASSERT_NE(control, nullptr);
        const CPoint middle = centre(control);
        effect->setParamNormalized(row.tag, row.before);
        doubleClick(view, CPoint(middle.x - (row.radius - 1), middle.y));
        EXPECT_NEAR(effect->getParamNormalized(row.tag), row.defaultValue, 1e-6);
        effect->setParamNormalized(row.tag, row.before);
        doubleClick(view, CPoint(middle.x - (row.radius + 1), middle.y));
        EXPECT_NEAR(effect->getParamNormalized(row.tag), row.leftValue, 1e-6);
    }
}

// The meter screw, the drive disc and the Travel trim reset on a double-click anywhere on them.
TEST_F(HalvorskEditorControlsTest, ScrewDiscAndTrimResetOnAnyDoubleClick)
{
    const struct
    {
        int32 tag;
        double before;
        double defaultValue;
    } rows[] = {{'Metr', 1.0, 0.5}, {'Driv', 0.6, 0.0}, {'Trvl', 0.9, 0.5}};
    TarnLib::HalvorskView* view = openEditor();
    for (const auto& row : rows) {
        TarnLib::TarnAnimKnob* control = knob(view, row.tag);
        ASSERT_NE(control, nullptr);
        const CRect& rect = control->getViewSize();
        effect->setParamNormalized(row.tag, row.before);
        doubleClick(view, CPoint(rect.left + 1, rect.top + 1));
        EXPECT_NEAR(effect->getParamNormalized(row.tag), row.defaultValue, 1e-6) << char(row.tag >> 24);
    }
}

// Every knob's handling by group: one wheel notch moves the pointers and the screw by 0.125, the
// Power pointer by 0.25 and every other knob by 0.03; with the fine-adjust modifier held, the
// mouse travel for the full range grows by the zoom factor: 3 for the disc, standard, trim and big
// knobs, VSTGUI's 1.5 for the others.
const struct KnobHandling
{
    int32 tag;
    size_t index;
    float step;
    float zoom;
} kKnobHandling[] = {
    {'Metr', 0, 0.125f, 1.5f}, {'Tmng', 0, 0.125f, 1.5f}, {'CpMd', 0, 0.125f, 1.5f}, {'Powr', 0, 0.25f, 1.5f},
    {'Driv', 0, 0.03f, 3.f},   {'Driv', 1, 0.03f, 3.f},   {'LoEQ', 0, 0.03f, 3.f},   {'HiEQ', 0, 0.03f, 3.f},
    {'ACTh', 0, 0.03f, 3.f},   {'DCTh', 0, 0.03f, 3.f},   {'MkUp', 0, 0.03f, 3.f},   {'Trvl', 0, 0.03f, 3.f},
    {'Trim', 0, 0.03f, 3.f},   {'DrWt', 0, 0.03f, 3.f},
};

TEST_F(HalvorskEditorControlsTest, WheelStepsByGroup)
{
    TarnLib::HalvorskView* view = openEditor();
    for (const KnobHandling& row : kKnobHandling) {
        TarnLib::TarnAnimKnob* control = knob(view, row.tag, row.index);
        ASSERT_NE(control, nullptr);
        effect->setParamNormalized(row.tag, 0.5);
        const float before = control->getValueNormalized();
        wheel(view, centre(control), 1.f);
        EXPECT_NEAR(control->getValueNormalized(), before + row.step, 1e-6) << char(row.tag >> 24) << row.index;
    }
}

TEST_F(HalvorskEditorControlsTest, FineAdjustSlowsByTheGroupsZoomFactor)
{
    TarnLib::HalvorskView* view = openEditor();
    for (const KnobHandling& row : kKnobHandling) {
        TarnLib::TarnAnimKnob* control = knob(view, row.tag, row.index);
        ASSERT_NE(control, nullptr);
        effect->setParamNormalized(row.tag, 0.0);
        drag(view, centre(control), 0, -60, kShift);
        EXPECT_NEAR(control->getValueNormalized(), 60.f / (200.f * row.zoom), 1e-5) << char(row.tag >> 24) << row.index;
    }
}

// "Input" reads a peak of -14 dBFS at 0.674, "GR" reads unity gain there, "Output" follows
// the silent output back to rest; the needle shows the reading at the next idle tick only.
TEST_F(HalvorskEditorControlsTest, NeedleFollowsTheMeterInItsThreeModes)
{
    start(44100);
    TarnLib::HalvorskView* view = openEditor();
    auto* needle = find<CMovieBitmap>(view, 'MtVU');
    ASSERT_NE(needle, nullptr);
    const double minus14dB = std::pow(10.0, -14.0 / 20.0);
    // Seconds of a constant input, then the effect's timer publishes the VU level.
    auto publish = [this](double input, double seconds) {
        run(std::vector<double>(static_cast<size_t>(44100 * seconds), input));
        dynamic_cast<TarnLib::ITarnEffect*>(effect.get())->onTimerTick();
    };

    setNormalized('Metr', 0.0);
    publish(minus14dB, 3.0);
    idle(view);
    EXPECT_NEAR(needle->getValueNormalized(), 0.674, 0.002);

    setNormalized('Metr', 1.0);
    publish(0.0, 3.0);
    idle(view);
    EXPECT_NEAR(needle->getValueNormalized(), 0.0, 0.002);

    setNormalized('Metr', 0.5);
    publish(0.0, 3.0);
    EXPECT_NEAR(needle->getValueNormalized(), 0.0, 0.002);
    idle(view);
    EXPECT_NEAR(needle->getValueNormalized(), 0.674, 0.002);
}

// The screw shows its three positions; the callout names the mode while it turns.
TEST_F(HalvorskEditorControlsTest, MeterScrewTurnsThroughTheThreeModes)
{
    TarnLib::HalvorskView* view = openEditor();
    TarnLib::TarnAnimKnob* screw = knob(view, 'Metr');
    auto* callout = find<TarnLib::TarnCallout>(view, 'Metr');
    ASSERT_NE(screw, nullptr);
    ASSERT_NE(callout, nullptr);
    EXPECT_FLOAT_EQ(screw->getValueNormalized(), 0.5f);
    const CPoint middle = centre(screw);
    press(view, middle);
    moveTo(view, CPoint(middle.x, middle.y + 100));
    EXPECT_EQ(callout->getText(), "Input ");
    EXPECT_EQ(effect->getParamNormalized('Metr'), 0.0);
    moveTo(view, CPoint(middle.x, middle.y - 100));
    EXPECT_EQ(callout->getText(), "Output ");
    release(view, CPoint(middle.x, middle.y - 100));
    EXPECT_EQ(effect->getParamNormalized('Metr'), 1.0);
}

} // namespace
} // namespace HalvorskTest

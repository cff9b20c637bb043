/*
 * Drives controls with simulated mouse and wheel input and checks their value together with what
 * they report. TestFrame sends the input to the view under the mouse, its editor records the begin
 * and end of edits by tag, and RecordingListener records the values. Many tests compare both
 * records, because a gesture should be reported once and in order even when the value comes out
 * right. The knob tests share a fixture with a fixed position, value and default value, from which
 * the expected numbers follow.
 */
#include "sdk/vstgui/canimknob.h"
#include "sdk/vstgui/chorizontalswitch.h"
#include "sdk/vstgui/ckickbutton.h"
#include "sdk/vstgui/cknob.h"
#include "sdk/vstgui/cmoviebitmap.h"
#include "sdk/vstgui/conoffbutton.h"
#include "sdk/vstgui/csplashscreen.h"
#include "tests/sdk/vstgui/TestFrame.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace VSTGUI;
using VSTGUITest::TestFrame;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Keeps the reported values in the order of the calls, so a test can detect a missing, doubled or
// misplaced report, not just a wrong final value.
class RecordingListener : public IControlListener
{
public:
    void valueChanged(CControl* control) override { values.push_back(control->getValue()); }
    void controlBeginEdit(CControl*) override { ++begins; }
    void controlEndEdit(CControl*) override { ++ends; }
    std::vector<float> values;
    int begins {0}, ends {0};
};

// Restores the process-wide modifiers after a test changes them.
class ModifierGuard
{
public:
    // The constructor takes the current settings and the destructor puts them back, which also
    // happens when a failed assertion leaves the test early.
    ModifierGuard() : defaultModifier(CControl::kDefaultValueModifier), zoomModifier(CControl::kZoomModifier) {}
    ~ModifierGuard()
    {
        CControl::kDefaultValueModifier = defaultModifier;
        CControl::kZoomModifier = zoomModifier;
    }

private:
    int32 defaultModifier, zoomModifier;
};

TEST(CControlTest, KeepsTheValueInRangeAndMapsTheNormalisedValue)
{
    CControl control(CRect(0, 0, 10, 10));
    EXPECT_FLOAT_EQ(0.f, control.getMin());
    EXPECT_FLOAT_EQ(1.f, control.getMax());
    EXPECT_FLOAT_EQ(0.5f, control.getDefaultValue());
    EXPECT_FLOAT_EQ(0.1f, control.getWheelInc());
    control.setMin(-10.f);
    control.setMax(10.f);
    control.setValue(25.f);
    EXPECT_FLOAT_EQ(10.f, control.getValue());
    // A normalised value is scaled over the range: -10 + 0.25 * 20 = -5. Input above 1 ends at the
    // maximum.
    control.setValueNormalized(0.25f);
    EXPECT_FLOAT_EQ(-5.f, control.getValue());
    EXPECT_FLOAT_EQ(0.25f, control.getValueNormalized());
    control.setValueNormalized(3.f);
    EXPECT_FLOAT_EQ(10.f, control.getValue());
    // Minimum and maximum are now equal. The range is zero, so the normalised value cannot be
    // found by dividing; it has to read 0, and setting it has to leave the value at -10.
    control.setMax(-10.f);
    control.setValueNormalized(0.7f);
    EXPECT_FLOAT_EQ(-10.f, control.getValue());
    EXPECT_FLOAT_EQ(0.f, control.getValueNormalized());
}

TEST(CControlTest, NestedEditGesturesReachTheEditorOnce)
{
    TestFrame frame;
    RecordingListener listener;
    auto* control = new CControl(CRect(0, 0, 10, 10), &listener, 42);
    frame->addView(control);
    // Edits are counted, and the outside world hears about the first begin and the matching last
    // end. The third endEdit is one too many: it must neither send another end nor push the count
    // below zero.
    control->beginEdit();
    control->beginEdit();
    EXPECT_EQ(2, control->getEditing());
    control->endEdit();
    EXPECT_TRUE(control->isEditing());
    control->endEdit();
    control->endEdit();
    EXPECT_FALSE(control->isEditing());
    EXPECT_EQ(std::vector<std::string>({"begin 42", "end 42"}), frame.editor.events);
    EXPECT_EQ(1, listener.begins);
    EXPECT_EQ(1, listener.ends);
}

// The knob covers (10, 10) to (110, 110), so its centre is (60, 60) for mouse input through the
// frame but (50, 50) for valueFromPoint and valueToPoint, which work in the knob's own
// coordinates. Value 0.5 and default 0.25 differ so that a reset can be seen.
struct KnobFixture : ::testing::Test
{
    KnobFixture()
    {
        knob = new CKnob(CRect(10, 10, 110, 110), &listener, 5, nullptr, nullptr);
        frame->addView(knob);
        knob->setValue(0.5f);
        knob->setDefaultValue(0.25f);
    }
    ModifierGuard guard;
    TestFrame frame {CRect(0, 0, 300, 300)};
    RecordingListener listener;
    CKnob* knob;
};

TEST_F(KnobFixture, LinearDragMovesTheFullRangeOverTheKnobRange)
{
    frame.editor.knobMode = kLinearMode;
    EXPECT_FLOAT_EQ(200.f, knob->getKnobRange());
    // Upward and rightward travel add up and are divided by the knob range of 200: 50 / 200 raises
    // 0.5 to 0.75, and 70 / 200 to 0.85. Moving down to y = 300 makes the sum 20 - 240 = -220,
    // which would give -0.6 and stops at 0.
    frame.down(60, 60);
    frame.move(60, 10); // 50 pixels up
    EXPECT_NEAR(0.75f, knob->getValue(), 1e-6);
    frame.move(80, 10); // and 20 to the right
    EXPECT_NEAR(0.85f, knob->getValue(), 1e-6);
    frame.move(80, 300);
    EXPECT_FLOAT_EQ(0.f, knob->getValue());
    frame.up(80, 300);
    EXPECT_EQ(std::vector<std::string>({"begin 5", "end 5"}), frame.editor.events);
    EXPECT_FLOAT_EQ(0.f, listener.values.back());
}

TEST_F(KnobFixture, FineAdjustmentMultipliesTheTravelByTheZoomFactorEvenMidDrag)
{
    frame.editor.knobMode = kLinearMode;
    // With Shift the full range takes 120 * 3 = 360 pixels of travel, so the first 36 pixels add
    // 0.1.
    knob->setZoomFactor(3.f);
    knob->setKnobRange(120.f);
    frame.down(60, 60, kLButton | kShift);
    frame.move(60, 24, kLButton | kShift); // 36 of 360 pixels
    EXPECT_NEAR(0.6f, knob->getValue(), 1e-6);
    frame.move(60, 12, kLButton); // Shift released: this move still counts at the fine rate
    EXPECT_NEAR(0.5f + 48.f / 360.f, knob->getValue(), 1e-5);
    // Once the rate changes, travel counts from the last position and value. 48 pixels at the fine
    // rate gave 0.5 + 48 / 360, and the next 12 at the normal rate add 12 / 120 = 0.1. Measuring
    // the whole drag at the new rate would make the knob jump.
    frame.move(60, 0, kLButton); // 12 more pixels of 120
    EXPECT_NEAR(0.6f + 48.f / 360.f, knob->getValue(), 1e-5);
    frame.up(60, 0, kLButton);
}

TEST_F(KnobFixture, CircularModeFollowsTheAngleAndAltSwapsTheMode)
{
    frame.editor.knobMode = kCircularMode;
    // Default angles: start 135 degrees (lower left), 270 degrees clockwise to the lower right.
    frame.down(60, 10); // straight up: the middle
    EXPECT_NEAR(0.5f, knob->getValue(), 1e-5);
    // Straight up is 135 of the 270 degrees, which is 0.5. Right is 225 of 270, which is 5/6.
    frame.move(110, 60); // right: a quarter turn further
    EXPECT_NEAR(5.f / 6.f, knob->getValue(), 1e-5);
    frame.up(110, 60);
    CPoint lowerLeft(50 - 50 * std::cos(kPi / 4), 50 + 50 * std::sin(kPi / 4));
    EXPECT_NEAR(0.f, knob->valueFromPoint(lowerLeft), 1e-5);
    CPoint bottom(50, 100);
    // The 90 degrees between the lower right and the lower left belong to no value. The gap is
    // split at the bottom: a point just left of it snaps to 0, a point just right of it to 1.
    EXPECT_FLOAT_EQ(0.f, knob->valueFromPoint(bottom.offset(-0.1, 0)));
    CPoint bottomRight(50.1, 100);
    EXPECT_FLOAT_EQ(1.f, knob->valueFromPoint(bottomRight));

    knob->setValue(0.5f);
    // A press on the centre leaves the value at 0.5 in linear mode, and 20 pixels of 200 then add
    // 0.1.
    frame.down(60, 60, kLButton | kAlt); // linear for this drag
    frame.move(60, 40, kLButton | kAlt);
    EXPECT_NEAR(0.6f, knob->getValue(), 1e-6);
    frame.up(60, 40, kLButton | kAlt);
}

TEST_F(KnobFixture, StartAndRangeAnglesMapThePoint)
{
    knob->setStartAngle(static_cast<float>(kPi)); // left
    knob->setRangeAngle(static_cast<float>(kPi)); // over the top to the right
    // The angle grows clockwise because y points down. From the left, the top is 90 of 180
    // degrees, which is 0.5.
    CPoint top(50, 0);
    EXPECT_NEAR(0.5f, knob->valueFromPoint(top), 1e-6);
    CPoint left(0, 50);
    EXPECT_NEAR(0.f, knob->valueFromPoint(left), 1e-6);
    knob->setValue(1.f);
    CPoint tip;
    // The reverse mapping: value 1 points right, and a distance of 40 from the centre (50, 50)
    // gives (90, 50).
    knob->valueToPoint(tip, 40);
    EXPECT_NEAR(90., tip.x, 1e-4);
    EXPECT_NEAR(50., tip.y, 1e-4);
}

TEST_F(KnobFixture, DefaultValueModifierClickResetsAsOneGesture)
{
    struct Case
    {
        int32 modifier;
        int32 buttons;
        bool resets;
    };
    // The held modifiers have to match the setting exactly: an additional Shift, another key or
    // the right button does not reset.
    const Case cases[] = {
        {kControl, kLButton | kControl, true},  {kControl, kLButton | kControl | kShift, false},
        {kAlt, kLButton | kAlt, true},          {kAlt, kLButton | kControl, false},
        {kControl, kRButton | kControl, false},
    };
    // In linear mode a press without movement keeps the value. In circular mode the press itself
    // would set it, and the cases without a reset could not expect 0.5.
    frame.editor.knobMode = kLinearMode;
    for (const Case& c : cases) {
        CControl::kDefaultValueModifier = c.modifier;
        knob->setValue(0.5f);
        frame.editor.events.clear();
        listener.values.clear();
        const CMouseEventResult result = frame.down(60, 60, c.buttons);
        frame.up(60, 60, c.buttons);
        if (c.resets) {
            // The result tells the frame that the gesture ended with the press, so the release
            // that follows must not add another end.
            EXPECT_EQ(kMouseDownEventHandledButDontNeedMovedOrUpEvents, result);
            EXPECT_FLOAT_EQ(0.25f, knob->getValue());
            EXPECT_EQ(std::vector<float>({0.25f}), listener.values);
            EXPECT_EQ(std::vector<std::string>({"begin 5", "end 5"}), frame.editor.events);
        } else {
            EXPECT_FLOAT_EQ(0.5f, knob->getValue()) << c.buttons;
        }
    }
}

TEST_F(KnobFixture, WheelStepsByTheIncrementAndATenthWithFineAdjustment)
{
    knob->setWheelInc(0.03f);
    EXPECT_TRUE(frame.wheel(60, 60, 1.f));
    EXPECT_NEAR(0.53f, knob->getValue(), 1e-6);
    // Shift reduces the step to a tenth: -2 * 0.003 takes 0.53 to 0.524.
    EXPECT_TRUE(frame.wheel(60, 60, -2.f, kShift));
    EXPECT_NEAR(0.524f, knob->getValue(), 1e-6);
    EXPECT_EQ(2u, listener.values.size());
    EXPECT_EQ(std::vector<std::string>({"begin 5", "end 5", "begin 5", "end 5"}), frame.editor.events);
    // At the maximum a further step up changes nothing, so the listener must not be called again.
    knob->setValue(1.f);
    frame.wheel(60, 60, 1.f);
    EXPECT_EQ(2u, listener.values.size());
    knob->setMouseEnabled(false);
    EXPECT_FALSE(knob->onWheel(CPoint(60, 60), kMouseWheelAxisY, 1.f, 0));
}

TEST(CKnobTest, AFreshKnobHasTheDocumentedDefaults)
{
    auto knob = makeOwned<CKnob>(CRect(), nullptr, -1, nullptr, nullptr);
    EXPECT_FLOAT_EQ(200.f, knob->getKnobRange());
    EXPECT_FLOAT_EQ(1.5f, knob->getZoomFactor());
    EXPECT_FLOAT_EQ(static_cast<float>(kPi * 0.75), knob->getStartAngle());
    EXPECT_FLOAT_EQ(static_cast<float>(kPi * 1.5), knob->getRangeAngle());
    // The creator holds the single reference to a new object, which makeOwned takes over without
    // adding another.
    EXPECT_EQ(1, knob->getNbReference());
}

TEST(COnOffButtonTest, AClickTogglesBetweenMinimumAndMaximum)
{
    TestFrame frame;
    RecordingListener listener;
    auto* button = new COnOffButton(CRect(0, 0, 20, 20), &listener, 3, nullptr, 0);
    frame->addView(button);
    frame.click(5, 5);
    EXPECT_FLOAT_EQ(1.f, button->getValue());
    frame.click(5, 5);
    EXPECT_FLOAT_EQ(0.f, button->getValue());
    // The right button is ignored completely. After three clicks there are still two values and
    // two pairs of edits.
    frame.click(5, 5, kRButton);
    EXPECT_FLOAT_EQ(0.f, button->getValue());
    EXPECT_EQ(std::vector<float>({1.f, 0.f}), listener.values);
    EXPECT_EQ(std::vector<std::string>({"begin 3", "end 3", "begin 3", "end 3"}), frame.editor.events);
}

TEST(CKickButtonTest, ReportsThePressAndTheReleaseOnce)
{
    TestFrame frame;
    RecordingListener listener;
    auto* button = new CKickButton(CRect(0, 0, 20, 20), &listener, 4, nullptr);
    frame->addView(button);
    frame.down(5, 5);
    EXPECT_FLOAT_EQ(1.f, button->getValue());
    frame.move(6, 6);
    frame.up(6, 6);
    EXPECT_FLOAT_EQ(0.f, button->getValue());
    EXPECT_EQ(std::vector<float>({1.f, 0.f}), listener.values);

    listener.values.clear();
    frame.down(5, 5);
    // Leaving the button counts as the release and reports 0 at once, so letting go outside must
    // not report a second time. Two presses therefore leave four editor events.
    frame.move(50, 50); // dragged out: released state
    frame.up(50, 50);
    EXPECT_EQ(std::vector<float>({1.f, 0.f}), listener.values);
    EXPECT_EQ(4u, frame.editor.events.size());
}

TEST(CHorizontalSwitchTest, SelectsThePositionUnderTheMouse)
{
    TestFrame frame;
    RecordingListener listener;
    // 96 pixels for four positions make each one 24 wide. x = 30 falls in position 1 and gives
    // 1/3; x = 48 lies on a border and belongs to the position on its right, 2/3.
    auto* selector = new CHorizontalSwitch(CRect(0, 0, 96, 24), &listener, 'Bank', 4, 24, 4, nullptr);
    frame->addView(selector);
    const struct
    {
        double x;
        float value;
    } cases[] = {{1, 0.f}, {30, 1.f / 3.f}, {48, 2.f / 3.f}, {95, 1.f}};
    for (const auto& c : cases) {
        frame.click(c.x, 10);
        EXPECT_NEAR(c.value, selector->getValue(), 1e-6) << c.x;
    }
    frame.down(30, 10);
    // A drag goes on outside the control and holds at the last or first position instead of
    // leaving the range.
    frame.move(500, 10);
    EXPECT_FLOAT_EQ(1.f, selector->getValue());
    frame.move(-50, 10);
    EXPECT_FLOAT_EQ(0.f, selector->getValue());
    frame.up(-50, 10);
    EXPECT_EQ(4, selector->getNumSubPixmaps());
}

TEST(CSplashScreenTest, AClickShowsThePictureAndAClickOnItTakesItAway)
{
    TestFrame frame(CRect(0, 0, 200, 100));
    RecordingListener listener;
    // The container starts at y = 20, so the control's own rectangle appears at (150, 70) to (190,
    // 90) in the frame and the click at (160, 80) hits it. The picture's rectangle is in frame
    // coordinates: (10, 10) misses it, (20, 30) is inside.
    auto* area = new CViewContainer(CRect(0, 20, 200, 100));
    auto* splash = new CSplashScreen(CRect(150, 50, 190, 70), &listener, -1, nullptr, CRect(0, 20, 200, 100));
    area->addView(splash);
    frame->addView(area);
    frame.click(160, 80);
    ASSERT_NE(nullptr, frame->getModalView());
    EXPECT_TRUE(splash->isSplashed());
    EXPECT_FLOAT_EQ(1.f, splash->getValue());
    frame.click(10, 10); // outside the picture: nothing
    EXPECT_TRUE(splash->isSplashed());
    frame.click(20, 30);
    EXPECT_EQ(nullptr, frame->getModalView());
    EXPECT_FLOAT_EQ(0.f, splash->getValue());
    EXPECT_EQ(std::vector<float>({1.f, 0.f}), listener.values);
}

// Without a bitmap there is no strip to divide, so the count is 0 and the image height falls back
// to the view's height of 10. A count and height given to the constructor are kept as they are.
TEST(CMultiBitmapControlTest, FilmstripControlsCountTheirImagesFromTheBitmapHeight)
{
    auto noBitmap = makeOwned<CAnimKnob>(CRect(0, 0, 10, 10), nullptr, 1, nullptr);
    EXPECT_EQ(0, noBitmap->getNumSubPixmaps());
    EXPECT_DOUBLE_EQ(10., noBitmap->getHeightOfOneImage());
    auto movie = makeOwned<CMovieBitmap>(CRect(0, 0, 10, 10), nullptr, 1, 7, 12., nullptr);
    EXPECT_EQ(7, movie->getNumSubPixmaps());
    EXPECT_DOUBLE_EQ(12., movie->getHeightOfOneImage());
}

} // namespace

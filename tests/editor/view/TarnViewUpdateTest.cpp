/*
 * Checks when the editor's controls take over a parameter change coming from the host. Writable
 * controls follow within the change notice, while meters wait for the idle refresh that
 * updateControls or the timer message runs. Several controls show the same parameter, so one held
 * back by an edit gesture, by keyboard focus or by the wheel can be compared with one that still
 * follows.
 */
#include "tests/editor/view/TarnViewFixture.h"

#include "sdk/vstgui/cvstguitimer.h"

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace VSTGUI;

namespace TarnTest {

using TarnViewUpdateTest = TarnViewFixture;

TEST_F(TarnViewUpdateTest, WritableControlsFollowAtOnceAndMetersOnlyAtTheIdleRefresh)
{
    ASSERT_TRUE(openEditor());
    view->panelKnob->resetCounts();
    // Gain runs from -24 to 24 dB, so 0.75 gives -24 + 0.75 * 48 = 12 dB.
    automate('Gain', 0.75);
    EXPECT_FLOAT_EQ(view->panelKnob->getValueNormalized(), 0.75f);
    EXPECT_EQ(view->gainEntry->getText(), "12.0000 dB");
    EXPECT_EQ(view->gainCallout->getText(), "12.0000 dB");
    EXPECT_EQ(view->panelKnob->invalidations, 1);

    const std::string meterText = view->meterLabel->getText();
    view->meterKnob->resetCounts();
    automate('MtGR', 0.5);
    // A direct notice on top of the automated one must leave the meter alone as well; both end in
    // the single redraw counted after the refresh.
    view->parameterChanged('MtGR', 0.5);
    EXPECT_FLOAT_EQ(view->meterKnob->getValueNormalized(), 0.f);
    EXPECT_EQ(view->meterLabel->getText(), meterText);

    view->updateControls();
    EXPECT_FLOAT_EQ(view->meterKnob->getValueNormalized(), 0.5f);
    EXPECT_EQ(view->meterKnob->invalidations, 1);
    EXPECT_EQ(view->meterLabel->getText(), "0.5000 ");
    view->updateControls();
    EXPECT_EQ(view->meterKnob->invalidations, 1);
}

TEST_F(TarnViewUpdateTest, TheTimerMessageRunsTheIdleRefreshAndOtherMessagesDoNot)
{
    ASSERT_TRUE(openEditor());
    automate('MtGR', 0.25);

    EXPECT_EQ(view->notify(nullptr, "SomethingElse"), kMessageUnknown);
    // The pending 0.25 is not shown yet, so the value seen further down can only come from the
    // timer message.
    EXPECT_FLOAT_EQ(view->meterKnob->getValueNormalized(), 0.f);
    EXPECT_EQ(view->notify(nullptr, CVSTGUITimer::kMsgTimer), kMessageNotified);
    EXPECT_FLOAT_EQ(view->meterKnob->getValueNormalized(), 0.25f);
}

// Offline the change notice comes from the audio thread: controls are only marked for the next
// idle redraw. A value the control already shows redraws nothing at all.
class TarnViewRedrawTest : public TarnViewFixture, public ::testing::WithParamInterface<bool>
{};

TEST_P(TarnViewRedrawTest, RedrawsAtOnceOnlineAndMarksDirtyOffline)
{
    const bool offline = GetParam();
    ASSERT_TRUE(openEditor());
    if (offline)
        goOffline();
    // Counting starts here, so that neither opening the editor nor going offline adds to the
    // numbers below.
    view->panelKnob->resetCounts();
    view->frameKnob->resetCounts();
    view->gainEntry->resetCounts();

    automate('Gain', 0.75);
    EXPECT_EQ(view->panelKnob->invalidations, offline ? 0 : 1);
    EXPECT_EQ(view->panelKnob->dirtyMarks, offline ? 1 : 0);
    // A label's setText marks it dirty by itself.
    EXPECT_EQ(view->gainEntry->invalidations, offline ? 0 : 1);

    // The sum of both counters holds in either mode: the first notice left the frame knob one
    // redraw or one mark, and repeating 0.75 must add nothing. The entry's total is taken
    // beforehand because its number of marks is not fixed at one.
    const int entryRedraws = view->gainEntry->invalidations + view->gainEntry->dirtyMarks;
    view->parameterChanged('Gain', 0.75);
    EXPECT_EQ(view->frameKnob->invalidations + view->frameKnob->dirtyMarks, 1);
    EXPECT_EQ(view->gainEntry->invalidations + view->gainEntry->dirtyMarks, entryRedraws);
}

INSTANTIATE_TEST_SUITE_P(OnlineAndOffline, TarnViewRedrawTest, ::testing::Bool());

TEST_F(TarnViewUpdateTest, AnOpenEditGestureKeepsAutomationOffItsControl)
{
    ASSERT_TRUE(openEditor());
    // The gesture is open on the panel knob alone; the frame knob shows the same parameter and
    // still moves to 0.9. Following resumes with the first change after the gesture ends.
    view->panelKnob->beginEdit();
    automate('Gain', 0.9);
    EXPECT_FLOAT_EQ(view->panelKnob->getValueNormalized(), 0.5f);
    EXPECT_FLOAT_EQ(view->frameKnob->getValueNormalized(), 0.9f);

    view->panelKnob->endEdit();
    automate('Gain', 0.1);
    EXPECT_FLOAT_EQ(view->panelKnob->getValueNormalized(), 0.1f);
}

TEST_F(TarnViewUpdateTest, ALabelWithKeyboardFocusIsNotOverwritten)
{
    ASSERT_TRUE(openEditor());
    view->getFrame()->setFocusView(view->gainEntry);
    automate('Gain', 0.75);
    // The focused entry keeps the text of the starting value 0.5, while the callout for the same
    // parameter moves on.
    EXPECT_EQ(view->gainEntry->getText(), "0.0000 dB");
    EXPECT_EQ(view->gainCallout->getText(), "12.0000 dB");

    view->getFrame()->setFocusView(nullptr);
    automate('Gain', 0.25);
    EXPECT_EQ(view->gainEntry->getText(), "-12.0000 dB");
}

// The value text is the parameter's string, one blank and its units; the blank stays when the
// units are empty.
TEST_F(TarnViewUpdateTest, LabelsShowTheValueTextWithItsUnits)
{
    struct Case
    {
        ParamID id;
        ParamValue value;
        const char* text;
    };
    const Case cases[] = {
        {'Gain', 1.0, "24.0000 dB"},
        {'Gain', 0.0, "-24.0000 dB"},
        {'Mode', 0.5, "Warm "},
        {'Mode', 1.0, "Hot "},
    };
    ASSERT_TRUE(openEditor());
    for (const Case& c : cases) {
        automate(c.id, c.value);
        const CTextLabel* label = c.id == 'Gain' ? static_cast<CTextLabel*>(view->gainEntry) : view->modeLabel;
        EXPECT_EQ(label->getText(), c.text);
    }
}

// Under the AU and AAX wrappers a knob turned by the wheel within the last 100 ms is left to the
// wheel; under VST3 and VST2 it follows every change.
class TarnViewWheelTest : public TarnViewFixture, public ::testing::WithParamInterface<TestHostContext::Wrapper>
{};

TEST_P(TarnViewWheelTest, AWheeledKnobFollowsAutomationOnlyOutsideAuAndAax)
{
    const Wrapper wrapper = GetParam();
    const bool keptByWheel = wrapper == Wrapper::kAu || wrapper == Wrapper::kAax;
    ASSERT_TRUE(openEditor(wrapper));
    ASSERT_TRUE(view->panelKnob->onWheel(CPoint(30, 10), kMouseWheelAxisY, 1.f, CButtonState()));
    const float wheeled = view->panelKnob->getValueNormalized();
    // If the wheel had not moved the knob, a value kept by the wheel could not be told from the
    // starting one.
    ASSERT_NE(wheeled, 0.5f);

    // This lands exactly on the limit, which still counts as recent. The idle step of 1 further
    // down goes past it, and from then on the knob follows under each wrapper tested.
    utils().tick += TarnLib::TarnAnimKnob::kWheelMemory;
    automate('Gain', 0.2);
    EXPECT_FLOAT_EQ(view->panelKnob->getValueNormalized(), keptByWheel ? wheeled : 0.2f);
    EXPECT_FLOAT_EQ(view->frameKnob->getValueNormalized(), 0.2f);

    idleAfter(1);
    automate('Gain', 0.3);
    EXPECT_FLOAT_EQ(view->panelKnob->getValueNormalized(), 0.3f);
}

INSTANTIATE_TEST_SUITE_P(Wrappers, TarnViewWheelTest,
                         ::testing::Values(TestHostContext::Wrapper::kNone, TestHostContext::Wrapper::kVst2,
                                           TestHostContext::Wrapper::kAu, TestHostContext::Wrapper::kAax));

} // namespace TarnTest

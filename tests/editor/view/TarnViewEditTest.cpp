/*
 * Follows edits from the controls through TarnView to the effect and on to the host. A recording
 * component handler lists the begin, perform and end calls, so the tests can check their order and
 * values as well as the stored parameter. Some tests drive a whole gesture through the control,
 * while others call the view's valueChanged or endEdit directly to look at one step, and then no
 * begin or end call is expected. The modifier keys, the callout and the redraw at the end of a
 * gesture are checked here too.
 */
#include "tests/editor/view/TarnViewFixture.h"

#include "sdk/vstgui/vstkeycode.h"

#include <gmock/gmock.h>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace VSTGUI;
using ::testing::ElementsAre;
using Call = TarnTest::RecordingComponentHandler::Call;
using Kind = TarnTest::RecordingComponentHandler::Kind;

namespace TarnTest {

namespace {

Call begin(ParamID id)
{
    return {Kind::kBeginEdit, id, 0.0, 0};
}
Call perform(ParamID id, ParamValue value)
{
    return {Kind::kPerformEdit, id, value, 0};
}
Call end(ParamID id)
{
    return {Kind::kEndEdit, id, 0.0, 0};
}

// A printable key passes its character; a special key passes 0 and its virtual key code.
void pressKey(CView* view, int32 character, uint8 virt = 0)
{
    VstKeyCode key;
    key.character = character;
    key.virt = virt;
    view->onKeyDown(key);
}

} // namespace

// In the namespace of Call's enclosing class so that gtest's lookup finds it, and therefore
// outside the unnamed one.
void PrintTo(const Call& call, std::ostream* os)
{
    *os << "{kind " << static_cast<int>(call.kind) << ", id " << call.id << ", value " << call.value << "}";
}

using TarnViewEditTest = TarnViewFixture;

// The default-value modifier is Alt under the AAX and AU wrappers and Control elsewhere; fine
// adjustment is Shift in every case.
struct ModifierCase
{
    TestHostContext::Wrapper wrapper;
    int32 resetModifier;
};

class TarnViewModifierTest : public TarnViewFixture, public ::testing::WithParamInterface<ModifierCase>
{};

TEST_P(TarnViewModifierTest, AClickWithTheWrappersModifierResetsTheKnob)
{
    // A value the wrappers do not use, so the check for kShift below proves that opening the
    // editor sets it.
    CControl::kZoomModifier = kApple;
    ASSERT_TRUE(openEditor(GetParam().wrapper));
    EXPECT_EQ(CControl::kDefaultValueModifier, GetParam().resetModifier);
    EXPECT_EQ(CControl::kZoomModifier, kShift);

    automate('Gain', 0.8);
    // Leaves just the calls made by the click to compare.
    handler.clear();
    // The middle of panelKnob, which spans 20 to 40 across and 0 to 20 down.
    CPoint where(30, 10);
    view->panelKnob->onMouseDown(where, CButtonState(kLButton | GetParam().resetModifier));
    EXPECT_FLOAT_EQ(view->panelKnob->getValueNormalized(), 0.5f);
    // A reset is a complete gesture for the host, not a bare value change.
    EXPECT_THAT(handler.getCalls(), ElementsAre(begin('Gain'), perform('Gain', 0.5), end('Gain')));
    EXPECT_EQ(context.referenceCount(), 2u) << "the effect's reference and no query left unreleased";
}

INSTANTIATE_TEST_SUITE_P(Wrappers, TarnViewModifierTest,
                         ::testing::Values(ModifierCase {TestHostContext::Wrapper::kNone, kControl},
                                           ModifierCase {TestHostContext::Wrapper::kVst2, kControl},
                                           ModifierCase {TestHostContext::Wrapper::kAu, kAlt},
                                           ModifierCase {TestHostContext::Wrapper::kAax, kAlt}));

TEST_F(TarnViewEditTest, WithoutAHostContextTheModifierKeysStayAsTheyWere)
{
    // Both differ from the defaults that SetUp restores, so a write during opening would be
    // noticed.
    CControl::kDefaultValueModifier = kApple;
    CControl::kZoomModifier = kAlt;
    ASSERT_TRUE(openEditorWithoutContext());
    EXPECT_EQ(CControl::kDefaultValueModifier, kApple);
    EXPECT_EQ(CControl::kZoomModifier, kAlt);
}

TEST_F(TarnViewEditTest, AGestureReachesTheHostAndShowsTheCalloutUntilItsHideDelayHasPassed)
{
    ASSERT_TRUE(openEditor());
    automate('Gain', 0.75);
    // Text that must be gone once the gesture begins, which shows that beginEdit fills the callout
    // from the parameter.
    view->gainCallout->setText("stale");

    view->panelKnob->beginEdit();
    EXPECT_TRUE(view->gainCallout->isVisible());
    EXPECT_EQ(view->gainCallout->getText(), "12.0000 dB");
    view->panelKnob->setValue(0.25f);
    view->panelKnob->valueChanged();
    // The callout follows during the gesture: 0.25 x 48 - 24 = -12.
    EXPECT_EQ(view->gainCallout->getText(), "-12.0000 dB");
    view->panelKnob->endEdit();

    EXPECT_THAT(handler.getCalls(), ElementsAre(begin('Gain'), perform('Gain', 0.25), end('Gain')));
    // The test clock has not moved since the gesture ended, so the callout is still within its
    // delay.
    EXPECT_TRUE(view->gainCallout->isVisible());
    // Moves the fake clock instead of waiting; the callout then hides in its own idle call, not by
    // itself.
    utils().tick += 401;
    view->gainCallout->onIdle();
    EXPECT_FALSE(view->gainCallout->isVisible());
}

TEST_F(TarnViewEditTest, OnlyTheCalloutOfTheEditedParameterIsShown)
{
    ASSERT_TRUE(openEditor());
    view->modeButton->beginEdit();
    EXPECT_FALSE(view->gainCallout->isVisible());
    view->modeButton->endEdit();
    // A gesture without a value change sends no perform call.
    EXPECT_THAT(handler.getCalls(), ElementsAre(begin('Mode'), end('Mode')));
}

TEST_F(TarnViewEditTest, TheEndOfAGestureRedrawsTheControlsLeftAtTheirDefault)
{
    ASSERT_TRUE(openEditor());
    automate('Gain', 0.8);
    // Reset after automate, whose own redraws would otherwise be counted.
    view->panelKnob->resetCounts();
    // Gain is at 0.8, away from its default of 0.5, so the end of the gesture asks for no redraw.
    view->endEdit('Gain');
    EXPECT_EQ(view->panelKnob->invalidations, 0);

    automate('Gain', 0.5);
    view->panelKnob->resetCounts();
    view->frameKnob->resetCounts();
    view->modeButton->resetCounts();
    view->endEdit('Gain');
    // Both knobs of 'Gain' are redrawn, not just one, while the button of 'Mode' is left alone.
    EXPECT_EQ(view->panelKnob->invalidations, 1);
    EXPECT_EQ(view->frameKnob->invalidations, 1);
    EXPECT_EQ(view->modeButton->invalidations, 0);
}

// The host receives the value as the effect stored it: stepped parameters quantised down.
TEST_F(TarnViewEditTest, AControlsValueBecomesTheParameterAndTheHostsEdit)
{
    struct Case
    {
        float value;
        ParamID id;
        ParamValue stored;
    };
    // Mode has the steps 0, 0.5 and 1. Rounding down turns 0.7 into 0.5 and 0.4 into 0, where
    // rounding to the nearest step would give 0.5 for both.
    const Case cases[] = {
        {0.3f, 'Gain', static_cast<double>(0.3f)},
        {0.7f, 'Mode', 0.5},
        {0.4f, 'Mode', 0.0},
    };
    ASSERT_TRUE(openEditor());
    for (const Case& c : cases) {
        // The cast gives both branches a common type, since a knob and a button pointer do not
        // convert to each other.
        CControl* control = c.id == 'Gain' ? static_cast<CControl*>(view->panelKnob) : view->modeButton;
        // Starts away from each expected result, so a parameter that did not move fails the case.
        automate(c.id, 1.0);
        handler.clear();
        control->setValue(c.value);
        view->valueChanged(control);
        EXPECT_DOUBLE_EQ(parameter(c.id), c.stored);
        EXPECT_THAT(handler.getCalls(), ElementsAre(perform(c.id, c.stored)));
    }
}

// Typed text is parsed by the parameter; text that does not begin with a number leaves the
// parameter as it was (on Windows too) and still sends that value to the host.
TEST_F(TarnViewEditTest, TextEntriesSetTheParsedValue)
{
    struct Case
    {
        const char* text;
        ParamValue stored;
    };
    // The order matters, because the cases share one effect and build on the value left before
    // them. A number x becomes (x + 24) / 48: "12" gives 36 / 48 = 0.75 and "6 dB" gives 30 / 48 =
    // 0.625. The three texts after it do not parse and expect that same 0.625, and " 3" shows that
    // a leading space is accepted.
    const Case cases[] = {{"12", 0.75},    {"-24", 0.0},    {"", 0.0},    {"6 dB", 0.625},
                          {"loud", 0.625}, {"dB 6", 0.625}, {"-", 0.625}, {" 3", 0.5625}};
    ASSERT_TRUE(openEditor());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        handler.clear();
        view->gainEntry->setText(c.text);
        view->valueChanged(view->gainEntry);
        EXPECT_DOUBLE_EQ(parameter('Gain'), c.stored);
        EXPECT_THAT(handler.getCalls(), ElementsAre(perform('Gain', c.stored)));
    }
}

TEST_F(TarnViewEditTest, TypingIntoTheEntryEditsTheParameterInOneGesture)
{
    ASSERT_TRUE(openEditor());
    // Typing needs the focus, as the entry takes keys while it is being edited.
    view->getFrame()->setFocusView(view->gainEntry);
    // Empties the entry from the end; the length is read once, before the first key changes the
    // text.
    for (size_t i = view->gainEntry->getText().size(); i > 0; --i)
        pressKey(view->gainEntry, 0, VKEY_BACK);
    pressKey(view->gainEntry, '6');
    // Return commits the text, and the host sees one perform call however many keys were pressed.
    pressKey(view->gainEntry, 0, VKEY_RETURN);

    EXPECT_DOUBLE_EQ(parameter('Gain'), 0.625);
    EXPECT_THAT(handler.getCalls(), ElementsAre(begin('Gain'), perform('Gain', 0.625), end('Gain')));
    // The knob was not touched; it follows because it is bound to the same parameter as the entry.
    EXPECT_FLOAT_EQ(view->panelKnob->getValueNormalized(), 0.625f);
}

TEST_F(TarnViewEditTest, MetersAndControlsOfNoParameterNeverReachTheEffect)
{
    ASSERT_TRUE(openEditor());
    // Three reasons to ignore an edit: a read-only meter, a tag without a parameter, and a control
    // too deep to be bound.
    view->meterKnob->setValue(0.6f);
    view->valueChanged(view->meterKnob);
    view->unboundKnob->setValue(0.6f);
    view->valueChanged(view->unboundKnob);
    view->deepKnob->setValue(0.6f);
    view->valueChanged(view->deepKnob);

    EXPECT_DOUBLE_EQ(parameter('MtGR'), 0.0);
    // The default, although deepKnob carries the 'Gain' tag.
    EXPECT_DOUBLE_EQ(parameter('Gain'), 0.5);
    EXPECT_TRUE(handler.getCalls().empty());
}

} // namespace TarnTest

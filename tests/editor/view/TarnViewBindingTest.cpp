/*
 * Checks which controls TarnView binds to parameters, what they show after opening, and how they
 * follow parameter changes. Binding happens on opening, reaches the frame's direct controls and
 * those one container down, and is dropped on closing. The tests change parameters through the
 * effect and then read the controls, with deepKnob as the control that must stay untouched.
 */
#include "tests/editor/view/TarnViewFixture.h"

#include <gmock/gmock.h>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace VSTGUI;
using ::testing::ElementsAre;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;

namespace TarnTest {

using TarnViewBindingTest = TarnViewFixture;

TEST_F(TarnViewBindingTest, BindsParameterControlsOfTheFrameAndOfItsChildrenOnly)
{
    ASSERT_TRUE(openEditor());
    EXPECT_THAT(view->hooks, ElementsAre("createControls", "createToolbars"));
    // The meter's controls are missing here because they land in the read-only map, and deepKnob
    // and unboundKnob are in neither map.
    EXPECT_THAT(view->getWritableControls(),
                UnorderedElementsAre(Pair(view->frameKnob, 'Gain'), Pair(view->panelKnob, 'Gain'),
                                     Pair(view->gainEntry, 'Gain'), Pair(view->gainCallout, 'Gain'),
                                     Pair(view->modeButton, 'Mode'), Pair(view->modeLabel, 'Mode')));
    EXPECT_THAT(view->getReadOnlyControls(),
                UnorderedElementsAre(Pair(view->meterLabel, 'MtGR'), Pair(view->meterKnob, 'MtGR')));

    automate('Gain', 0.8);
    EXPECT_FLOAT_EQ(view->frameKnob->getValueNormalized(), 0.8f);
    EXPECT_FLOAT_EQ(view->panelKnob->getValueNormalized(), 0.8f);
    // Tagged 'Gain' like the other two, but two containers deep, so it keeps its initial 0.
    EXPECT_FLOAT_EQ(view->deepKnob->getValueNormalized(), 0.f);
}

TEST_F(TarnViewBindingTest, BoundControlsStartAtTheirParametersWithTheirDefaults)
{
    ASSERT_TRUE(openEditor());
    closeEditor();
    // No controls are bound at this point, so the values checked below must be read from the
    // parameters on reopening.
    automate('Gain', 0.25);
    automate('Mode', 1.0);
    // The same view object is attached again and createControls runs anew, so the pointers now
    // name new controls.
    ASSERT_TRUE(reopenEditor());

    EXPECT_FLOAT_EQ(view->panelKnob->getValueNormalized(), 0.25f);
    EXPECT_FLOAT_EQ(view->panelKnob->getDefaultValue(), 0.5f);
    EXPECT_FLOAT_EQ(view->modeButton->getValueNormalized(), 1.f);
    // Gain runs linearly from -24 dB at 0 to 24 dB at 1: 0.25 x 48 - 24 = -12.
    EXPECT_EQ(view->gainEntry->getText(), "-12.0000 dB");
    EXPECT_EQ(view->modeLabel->getText(), "Hot ");
}

TEST_F(TarnViewBindingTest, ClosingForgetsTheBindingsAndReopeningBindsTheNewControls)
{
    ASSERT_TRUE(openEditor());
    closeEditor();
    EXPECT_TRUE(view->getWritableControls().empty());
    EXPECT_TRUE(view->getReadOnlyControls().empty());
    automate('Gain', 0.7);
    // An idle refresh of a closed view has to cope with having no controls.
    view->updateControls();

    ASSERT_TRUE(reopenEditor());
    // Four controls for 'Gain' and two for 'Mode'; leftovers from the first opening would make the
    // count larger.
    EXPECT_EQ(view->getWritableControls().size(), 6u);
    EXPECT_EQ(view->getWritableControls().count(view->panelKnob), 1u);
    EXPECT_FLOAT_EQ(view->panelKnob->getValueNormalized(), 0.7f);
}

// A control keeps the tag it was bound with for its edits, but follows only the parameter its
// current tag names.
TEST_F(TarnViewBindingTest, EditsUseTheBoundTagAndChangesTheCurrentTag)
{
    ASSERT_TRUE(openEditor());
    view->panelKnob->setTag('Mode');

    automate('Gain', 0.9);
    // Still the default from opening, because the knob's tag no longer names the parameter that
    // changed.
    EXPECT_FLOAT_EQ(view->panelKnob->getValueNormalized(), 0.5f);

    view->panelKnob->setValue(0.2f);
    view->valueChanged(view->panelKnob);
    // The edit lands on 'Gain', the tag at binding time, although the knob now says 'Mode'. The
    // knob stores a float, so the expected value is widened from 0.2f rather than written as 0.2.
    EXPECT_DOUBLE_EQ(parameter('Gain'), static_cast<double>(0.2f));
    EXPECT_DOUBLE_EQ(parameter('Mode'), 0.0);
}

TEST_F(TarnViewBindingTest, RefreshAllParametersBringsEveryBoundControlToItsParameter)
{
    ASSERT_TRUE(openEditor());
    automate('Gain', 0.75);
    automate('Mode', 0.5);
    // Setting a control directly, without valueChanged, puts it out of step with its parameter and
    // leaves the parameter alone.
    view->panelKnob->setValue(0.1f);
    view->frameKnob->setValue(0.2f);
    view->gainEntry->setText("typed");
    view->modeLabel->setText("");
    view->deepKnob->setValue(0.3f);

    view->refreshAllParameters();
    EXPECT_FLOAT_EQ(view->frameKnob->getValueNormalized(), 0.75f);
    EXPECT_FLOAT_EQ(view->panelKnob->getValueNormalized(), 0.75f);
    // 0.75 x 48 - 24 = 12, which replaces the typed text.
    EXPECT_EQ(view->gainEntry->getText(), "12.0000 dB");
    EXPECT_EQ(view->modeLabel->getText(), "Warm ");
    // Not bound, so the refresh leaves the value set above.
    EXPECT_FLOAT_EQ(view->deepKnob->getValueNormalized(), 0.3f);
}

} // namespace TarnTest

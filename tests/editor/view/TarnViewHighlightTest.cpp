/*
 * Checks how highlights set by an AAX host reach the controls. The fake host object stores a
 * colour index per parameter, and the view picks it up in updateControls, which stands for the
 * idle call. Each test therefore changes the host side first, refreshes, and then reads the
 * controls' colour and redraw count. Outside AAX the same request must have no effect.
 */
#include "tests/editor/view/TarnViewFixture.h"

using namespace Steinberg;
using namespace VSTGUI;
using TarnLib::TarnControlHighlight;

namespace TarnTest {

using TarnViewHighlightTest = TarnViewFixture;

// The AAX colour indexes as the controls show them; any other index shows none.
TEST_F(TarnViewHighlightTest, TheAaxHostsColourIndexesBecomeHighlightColours)
{
    struct Case
    {
        int32 index;
        CColor color;
    };
    const Case cases[] = {
        {0, CColor(255, 0, 0, 255)},
        {1, CColor(0, 0, 255, 255)},
        {2, CColor(0, 255, 0, 255)},
        {3, CColor(255, 255, 0, 255)},
        {4, TarnControlHighlight::kNoHighlight},
        {-1, TarnControlHighlight::kNoHighlight},
    };
    ASSERT_TRUE(openEditor(Wrapper::kAax));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Shows blue first, so the indexes 4 and -1 have to clear a visible colour and cannot pass
        // merely because nothing was set.
        highlights.highlight('Mode', 1);
        view->updateControls();
        highlights.highlight('Mode', c.index);
        view->updateControls();
        EXPECT_EQ(view->modeButton->getHighlightColor(), c.color);
    }
}

TEST_F(TarnViewHighlightTest, AHighlightAppearsAtTheNextIdleAndGoesWhenTheHostTakesItAway)
{
    ASSERT_TRUE(openEditor(Wrapper::kAax));
    highlights.highlight('Gain', 1);
    // The request alone changes nothing until the view is refreshed.
    EXPECT_EQ(view->panelKnob->getHighlightColor(), TarnControlHighlight::kNoHighlight);

    // Drops the redraws from opening, so the counts below belong to the refreshes.
    view->panelKnob->resetCounts();
    view->updateControls();
    // Both bound knobs of 'Gain' take the colour; the button has another parameter and deepKnob is
    // not bound.
    for (const ProbeView::Knob* knob : {view->frameKnob, view->panelKnob})
        EXPECT_EQ(knob->getHighlightColor(), CColor(0, 0, 255, 255));
    EXPECT_EQ(view->modeButton->getHighlightColor(), TarnControlHighlight::kNoHighlight);
    EXPECT_EQ(view->deepKnob->getHighlightColor(), TarnControlHighlight::kNoHighlight);
    EXPECT_EQ(view->panelKnob->invalidations, 1);

    view->updateControls();
    EXPECT_EQ(view->panelKnob->invalidations, 1) << "an unchanged colour is not redrawn";

    highlights.unhighlight('Gain');
    view->updateControls();
    EXPECT_EQ(view->panelKnob->getHighlightColor(), TarnControlHighlight::kNoHighlight);
    // One redraw for the colour appearing and one for it going; the refresh in between added none.
    EXPECT_EQ(view->panelKnob->invalidations, 2);
    // Back to a single reference, so the refreshes kept none on the highlights object.
    EXPECT_EQ(highlights.referenceCount(), 1u);
    EXPECT_EQ(context.referenceCount(), 2u) << "the effect's reference and no query left unreleased";
}

TEST_F(TarnViewHighlightTest, AParameterTheHostNeverHighlightedKeepsItsColour)
{
    ASSERT_TRUE(openEditor(Wrapper::kAax));
    // Set on the control directly, without the host. A refresh that cleared the colour of
    // parameters the host has not mentioned would wipe it.
    view->modeButton->setHighlightColor(CColor(255, 0, 0, 255));
    view->updateControls();
    EXPECT_EQ(view->modeButton->getHighlightColor(), CColor(255, 0, 0, 255));
}

class TarnViewNoHighlightTest : public TarnViewFixture, public ::testing::WithParamInterface<TestHostContext::Wrapper>
{};

// The fixture hands over the same highlights object for each wrapper, so it is the wrapper's
// identity that keeps the colour away.
TEST_P(TarnViewNoHighlightTest, OutsideAaxNoHighlightIsShown)
{
    ASSERT_TRUE(openEditor(GetParam()));
    highlights.highlight('Gain', 1);
    view->updateControls();
    EXPECT_EQ(view->panelKnob->getHighlightColor(), TarnControlHighlight::kNoHighlight);
}

INSTANTIATE_TEST_SUITE_P(Wrappers, TarnViewNoHighlightTest,
                         ::testing::Values(TestHostContext::Wrapper::kNone, TestHostContext::Wrapper::kVst2,
                                           TestHostContext::Wrapper::kAu));

} // namespace TarnTest

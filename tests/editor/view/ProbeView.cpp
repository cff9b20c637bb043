/*
 * Builds a fixed set of controls whose tags and nesting depth exercise the view's parameter
 * binding. Opening the view calls createControls and then createToolbars, and both note their name
 * in hooks. The control pointers are overwritten at each opening, and the frame or container a
 * control is added to owns it.
 */
#include "tests/editor/view/ProbeView.h"

using namespace VSTGUI;

namespace TarnTest {

ProbeView::ProbeView(Steinberg::Vst::EditController* controller) : TarnView(controller)
{
    // Covers the panel alone; createToolbars places its strip directly below this height.
    setBaseRect(Steinberg::ViewRect(0, 0, kWidth, kPanelHeight));
}

// Labels get their tag here because their constructor takes none, and without a tag they could not
// be bound.
template <class Control>
Control* ProbeView::tagged(Control* control, int32 tag)
{
    control->setTag(tag);
    return control;
}

void ProbeView::createControls()
{
    hooks.push_back("createControls");
    frameKnob = new Knob(CRect(0, 0, 20, 20), this, 'Gain', nullptr);
    frame->addView(frameKnob);

    auto* panel = new CViewContainer(CRect(0, 0, kWidth, kPanelHeight));
    // Shares its tag with frameKnob and deepKnob, so a difference in how the three behave comes
    // from their depth alone.
    panelKnob = new Knob(CRect(20, 0, 40, 20), this, 'Gain', nullptr);
    gainEntry = new Entry(CRect(40, 0, 100, 20), this, 'Gain');
    gainCallout = new Callout(CRect(100, 0, 160, 20), 'Gain', nullptr);
    modeButton = new Button(CRect(0, 20, 20, 40), this, 'Mode', nullptr, 0);
    modeLabel = tagged(new Label(CRect(20, 20, 80, 40)), 'Mode');
    meterLabel = tagged(new Label(CRect(80, 20, 140, 40)), 'MtGR');
    meterKnob = new Knob(CRect(140, 20, 160, 40), this, 'MtGR', nullptr);
    unboundKnob = new Knob(CRect(160, 20, 180, 40), this, kNoParameter, nullptr);
    for (CView* view : std::vector<CView*> {panelKnob, gainEntry, gainCallout, modeButton, modeLabel, meterLabel,
                                            meterKnob, unboundKnob})
        panel->addView(view);

    // One level deeper than the panel's own controls, to hold a knob that the binding must pass
    // over.
    auto* inner = new CViewContainer(CRect(0, 40, kWidth, 80));
    deepKnob = new Knob(CRect(0, 0, 20, 20), this, 'Gain', nullptr);
    inner->addView(deepKnob);
    panel->addView(inner);
    frame->addView(panel);
}

void ProbeView::createToolbars()
{
    hooks.push_back("createToolbars");
    strip = new CView(CRect(0, kPanelHeight, kWidth, kPanelHeight + TarnLib::kToolbarHeight()));
    frame->addView(strip);
    setToolbarStrip(strip);
}

} // namespace TarnTest

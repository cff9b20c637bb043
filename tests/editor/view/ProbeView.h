#pragma once

#include "tests/editor/view/RedrawCounting.h"

#include "editor/controls/TarnAnimKnob.h"
#include "editor/controls/TarnCallout.h"
#include "editor/controls/TarnOnOffButton.h"
#include "editor/view/TarnView.h"
#include "sdk/vstgui/ctextedit.h"
#include "sdk/vstgui/ctextlabel.h"

#include <string>
#include <vector>

namespace TarnTest {

// A bare editor over the test product's parameters ('Gain', 'Mode', the meter 'MtGR') with
// controls at every depth the binding distinguishes: one knob directly in the frame, a panel of
// controls (knob, text entry, callout, button, labels, meter knob, a knob of no parameter), and a
// knob in a container inside the panel. createToolbars adds a bottom strip as the family does.
class ProbeView : public TarnLib::TarnView
{
public:
    using Knob = RedrawCounting<TarnLib::TarnAnimKnob>;
    using Button = RedrawCounting<TarnLib::TarnOnOffButton>;
    using Entry = RedrawCounting<VSTGUI::CTextEdit>;
    using Label = RedrawCounting<VSTGUI::CTextLabel>;
    using Callout = RedrawCounting<TarnLib::TarnCallout>;

    static constexpr Steinberg::int32 kWidth = 300;
    static constexpr Steinberg::int32 kPanelHeight = 200;
    // A tag that names no parameter.
    static constexpr VSTGUI::int32 kNoParameter = 'Nope';

    explicit ProbeView(Steinberg::Vst::EditController* controller);

    //---TarnView
    void createControls() SMTG_OVERRIDE;
    void createToolbars() SMTG_OVERRIDE;

    using TarnView::getReadOnlyControls;
    using TarnView::getWritableControls;

    // The hooks in the order open called them.
    std::vector<std::string> hooks;
    // The controls of the last createControls.
    Knob* frameKnob {nullptr};
    Knob* panelKnob {nullptr};
    Knob* deepKnob {nullptr};
    Knob* unboundKnob {nullptr};
    Knob* meterKnob {nullptr};
    Entry* gainEntry {nullptr};
    Callout* gainCallout {nullptr};
    Button* modeButton {nullptr};
    Label* modeLabel {nullptr};
    Label* meterLabel {nullptr};
    VSTGUI::CView* strip {nullptr};

private:
    template <class Control>
    static Control* tagged(Control* control, VSTGUI::int32 tag);
};

} // namespace TarnTest

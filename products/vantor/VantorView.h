#pragma once

#include "editor/controls/TarnAnimKnob.h"
#include "editor/controls/TarnBitmap.h"
#include "editor/controls/TarnCallout.h"
#include "editor/controls/TarnOnOffButton.h"
#include "editor/family/OskelView.h"
#include "sdk/vstgui/conoffbutton.h"

namespace TarnLib {

// The editor of OSKEL VANTOR: the compressor's knobs, the Power switch, the Monitor lamp, the VU
// needle with its meter-mode screw, a value callout per control and the about picture on the
// product panel; the external-sidechain button and the preferences menu (size, drawing quality,
// knob sensitivity) in the family toolbar. Monitor edits stay out of the undo history; the lamp
// follows Power, the sidechain button hides under the VST2 entry and the stereo-link controls
// hide while the output bus is mono.
class VantorView : public OskelView
{
public:
    explicit VantorView(Steinberg::Vst::EditController* controller);
    ~VantorView() override;

    //---TarnView
    void createControls() SMTG_OVERRIDE;
    // Lamp column, sidechain button and stereo-link controls, then the base's idle refresh.
    void updateControls() SMTG_OVERRIDE;

    //---VSTGUIEditorInterface: Monitor gestures reach the host only (no undo state, no callout).
    void beginEdit(VSTGUI::int32 tag) SMTG_OVERRIDE;
    void endEdit(VSTGUI::int32 tag) SMTG_OVERRIDE;

    //---IControlListener: the three preferences and the Monitor callout; the rest to the family.
    void valueChanged(VSTGUI::CControl* control) SMTG_OVERRIDE;

    OBJ_METHODS(VantorView, OskelView)

private:
    VSTGUI::CViewContainer* createProductArea();
    void addKnobs(VSTGUI::CViewContainer* area);
    void addCallouts(VSTGUI::CViewContainer* area);

    void showMonitorCallout(VSTGUI::CControl* control);

    void updateListenLamp();
    void updateSidechainButton();
    void updateStereoLinkControls();

    VSTGUI::SharedPointer<TarnBitmap> background;
    VSTGUI::SharedPointer<VSTGUI::CView> detectorLabel;
    VSTGUI::SharedPointer<TarnAnimKnob> linkKnob;
    VSTGUI::SharedPointer<TarnOnOffButton> listenLamp;
    VSTGUI::SharedPointer<TarnCallout> listenCallout;
    VSTGUI::SharedPointer<VSTGUI::COnOffButton> extScButton;
};

} // namespace TarnLib

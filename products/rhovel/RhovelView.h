#pragma once

#include "editor/controls/TarnBitmap.h"
#include "editor/controls/TarnPreferenceMenu.h"
#include "editor/family/OskelView.h"
#include "products/rhovel/RhovelTapeAnimation.h"

namespace TarnLib {

class RhovelEffect;

// The editor of OSKEL RHOVEL: the tape machine's panel of knobs and trims, the transport-style
// "Power" button, the tape-speed button, the turning cassette under its hood, a value callout
// for every knob and trim and the about picture; the family toolbar gets the preferences menu
// (size, drawing quality, knob sensitivity, cassette animation). The idle refresh runs every
// 20 ms so that the cassette turns smoothly.
class RhovelView : public OskelView
{
public:
    // Entries of the "Tape Animation" preference.
    enum TapeAnimationMode
    {
        kAnimationOff = 0,
        kAnimationAlwaysOn = 1,
        kAnimationSyncWithDaw = 2
    };
    static constexpr Steinberg::int32 kIdleRate = 20;

    explicit RhovelView(Steinberg::Vst::EditController* controller);
    ~RhovelView() override;

    //---VSTGUIEditor: the tape-animation menu stops polling, then the family view closes.
    void PLUGIN_API close() SMTG_OVERRIDE;

    //---TarnView
    void createControls() SMTG_OVERRIDE;
    // Advances and shows the cassette, then the base refresh.
    void updateControls() SMTG_OVERRIDE;

    //---IControlListener: size, quality and sensitivity preferences; the rest to the family.
    void valueChanged(VSTGUI::CControl* control) SMTG_OVERRIDE;

    // The cassette's turning phase, 0 <= phase < 1; it lives as long as the view.
    double getTapePhase() const { return tapePhase; }
    RhovelTapeAnimation* getTapeAnimation() const { return tapeAnimation; }
    TarnPreferenceMenu* getTapeAnimationMenu() const { return tapeAnimationMenu; }

    OBJ_METHODS(RhovelView, OskelView)

private:
    void addKnobs(VSTGUI::CViewContainer* area);
    void addButtons(VSTGUI::CViewContainer* area);
    void addCassette(VSTGUI::CViewContainer* area);
    void addCallouts(VSTGUI::CViewContainer* area);
    VSTGUI::CView* createPreferencesMenu();

    // The cassette part of the idle refresh.
    void animateTape();

    VSTGUI::SharedPointer<TarnBitmap> background;
    VSTGUI::SharedPointer<TarnPreferenceMenu> tapeAnimationMenu;
    VSTGUI::SharedPointer<RhovelTapeAnimation> tapeAnimation;
    double tapePhase {0.0};
};

} // namespace TarnLib

#pragma once

#include "editor/controls/TarnBitmap.h"
#include "editor/family/OskelView.h"

namespace TarnLib {

// The editor of OSKEL HALVORSK: the VU needle under its cover with the meter-mode screw, the
// drive disc under the bull's-eye ring beside the Drive knob, the equaliser, threshold, timing,
// mode, makeup, travel, level and mix knobs, the Power pointer with its power light, a value
// callout per control and the about picture on the product area; the preferences menu (size,
// drawing quality, knob sensitivity) in the family toolbar, whose power button is a third Power
// control.
class HalvorskView : public OskelView
{
public:
    explicit HalvorskView(Steinberg::Vst::EditController* controller);
    ~HalvorskView() override;

    //---TarnView
    void createControls() SMTG_OVERRIDE;

    //---IControlListener: the three preference menus; every other tag goes to the family.
    void valueChanged(VSTGUI::CControl* control) SMTG_OVERRIDE;

    OBJ_METHODS(HalvorskView, OskelView)

private:
    VSTGUI::CViewContainer* createProductArea();
    void addControls(VSTGUI::CViewContainer* area);
    void addCallouts(VSTGUI::CViewContainer* area);

    VSTGUI::SharedPointer<TarnBitmap> background;
};

} // namespace TarnLib

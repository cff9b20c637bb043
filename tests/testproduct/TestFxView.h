#pragma once

#include "editor/controls/TarnPreferenceMenu.h"
#include "editor/family/OskelView.h"

namespace TarnTest {

// The test product's editor: a 400 x 200 panel with a knob, a text entry and a callout for
// 'Gain', a text meter for 'MtGR', and a settings menu with the editor-size preference in the
// family toolbar. It has no power switch, so the toolbar's power button controls nothing.
class TestFxView : public TarnLib::OskelView
{
public:
    static constexpr double kPanelWidth = 400;
    static constexpr double kPanelHeight = 200;

    explicit TestFxView(Steinberg::Vst::EditController* controller);
    ~TestFxView() override;

    //---VSTGUIEditor
    void PLUGIN_API close() SMTG_OVERRIDE;

    //---TarnView
    void createControls() SMTG_OVERRIDE;

    //---IControlListener: the size menu sets the user scale; everything else goes to the family.
    void valueChanged(VSTGUI::CControl* control) SMTG_OVERRIDE;

    TarnLib::TarnPreferenceMenu* getSizeMenu() const { return sizeMenu; }

private:
    VSTGUI::CViewContainer* createPanel();
    VSTGUI::CView* createSettingsMenu();

    VSTGUI::SharedPointer<TarnLib::TarnPreferenceMenu> sizeMenu;
};

} // namespace TarnTest

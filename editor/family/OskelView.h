#pragma once

#include "editor/view/TarnView.h"

#include <string>
#include <vector>

namespace TarnLib {

class OskelEffect;

// The editor base of the family: the product's panel between the family toolbar at the top and
// the distributor toolbar at the bottom. It acts on the toolbar buttons and the help menu and
// saves an undo state around every edit gesture on a parameter.
class OskelView : public TarnView
{
public:
    explicit OskelView(Steinberg::Vst::EditController* controller);
    ~OskelView() override;

    //---TarnView
    // The panel's rectangle; both toolbar strips are added below it.
    void setBaseRect(const Steinberg::ViewRect& rect) SMTG_OVERRIDE;
    // Every bound control follows its parameter, then the whole frame is drawn again once.
    void refreshAllParameters() SMTG_OVERRIDE;
    // Builds the family toolbar (with the queued product views) and the distributor toolbar.
    void createToolbars() SMTG_OVERRIDE;

    // Queues a product view for the right end of the family toolbar; call from createControls.
    virtual void addToolbarView(VSTGUI::CView* view);
    // The parameter of the toolbar's power button; call from createControls.
    virtual void setPowerTag(VSTGUI::int32 tag);

    //---VSTGUIEditorInterface
    void beginEdit(VSTGUI::int32 tag) SMTG_OVERRIDE;
    void endEdit(VSTGUI::int32 tag) SMTG_OVERRIDE;

    //---IControlListener
    // Toolbar buttons act on press, the help menu on its chosen entry; parameters go to TarnView.
    void valueChanged(VSTGUI::CControl* control) SMTG_OVERRIDE;

    OBJ_METHODS(OskelView, TarnView)

private:
    OskelEffect* effect() const;
    // Saves an undo state for an edit gesture on a parameter; false for tags of no parameter.
    bool pushUndoStateFor(VSTGUI::int32 tag, bool advance);
    // Acts on a pressed toolbar button; false for any other tag.
    bool pressToolbarButton(VSTGUI::int32 tag);
    void chooseHelpEntry(VSTGUI::CControl* control);
    void openManual();

    VSTGUI::int32 powerTag {-1};
    std::vector<VSTGUI::CView*> toolbarViews;
};

} // namespace TarnLib

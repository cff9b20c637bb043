#pragma once

#include "editor/controls/TarnCallout.h"
#include "editor/controls/TarnPreferenceMenu.h"
#include "editor/view/TarnView.h"

#include <initializer_list>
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

    //---VSTGUIEditor
    // Stops the preference menus' polling, then closes the frame.
    void PLUGIN_API close() SMTG_OVERRIDE;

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

    // The size, quality and sensitivity submenus of the settings button; null before it is made.
    TarnPreferenceMenu* getSizeMenu() const { return sizeMenu; }
    TarnPreferenceMenu* getQualityMenu() const { return qualityMenu; }
    TarnPreferenceMenu* getSensitivityMenu() const { return sensitivityMenu; }

    OBJ_METHODS(OskelView, TarnView)

protected:
    // The product's panel below the family toolbar, as large as its background picture.
    static VSTGUI::CViewContainer* createProductPanel(VSTGUI::CBitmap* background);
    // A preference submenu stored under the product's name and the key suffix; a negative
    // default keeps the control's own (entry 0). Its first poll stores the fallback title when
    // none is stored and applies a stored other one.
    VSTGUI::SharedPointer<TarnPreferenceMenu> createPreferenceMenu(const char* keySuffix, VSTGUI::int32 tag,
                                                                   std::initializer_list<const char*> entries,
                                                                   VSTGUI::int32 defaultIndex);
    // The family toolbar's settings button with new size, quality and sensitivity submenus; it
    // draws no text itself. A product may append its own entries.
    VSTGUI::COptionMenu* createPreferencesButton();
    // Applies a choice of the size ('UiSz'), quality ('UiQl') or sensitivity ('MsSn') submenu;
    // false for every other control.
    bool applyViewPreference(VSTGUI::CControl* control);
    // The preference submenus stop polling (null ones are skipped); for close.
    static void stopPolling(std::initializer_list<TarnPreferenceMenu*> menus);
    // A value callout of a tag in the family's rounded look; the caller adds it to its container.
    static TarnCallout* createCallout(VSTGUI::int32 tag, const VSTGUI::CRect& rect, const VSTGUI::CColor& backColor,
                                      VSTGUI::UTF8StringPtr prefix = nullptr);
    // A click on the click rectangle shows the product's about picture over the whole area; a
    // click on the picture closes it.
    void addAboutPicture(VSTGUI::CViewContainer* area, const VSTGUI::CRect& clickRect);

private:
    OskelEffect* effect() const;
    // Saves an undo state for an edit gesture on a parameter; false for tags of no parameter.
    bool pushUndoStateFor(VSTGUI::int32 tag, bool advance);
    // Acts on a pressed toolbar button; false for any other tag.
    bool pressToolbarButton(VSTGUI::int32 tag);
    void chooseHelpEntry(VSTGUI::CControl* control);
    void openManual();
    void applySize(VSTGUI::int32 index);
    void applyQuality(VSTGUI::int32 index);
    void applySensitivity(VSTGUI::int32 index);

    VSTGUI::int32 powerTag {-1};
    std::vector<VSTGUI::CView*> toolbarViews;
    VSTGUI::SharedPointer<TarnPreferenceMenu> sizeMenu;
    VSTGUI::SharedPointer<TarnPreferenceMenu> qualityMenu;
    VSTGUI::SharedPointer<TarnPreferenceMenu> sensitivityMenu;
};

} // namespace TarnLib

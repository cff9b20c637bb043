#pragma once

#include "core/effect/IEffectEditor.h"
#include "editor/view/IEditorImage.h"
#include "sdk/vst3/VSTGUIEditor.h"
#include "sdk/vstgui/ccontrol.h"
#include "sdk/vstgui/icontrollistener.h"

#include "pluginterfaces/gui/iplugviewcontentscalesupport.h"

#include <map>
#include <string>

namespace TarnLib {

// Height in pixels of one toolbar strip.
inline double kToolbarHeight()
{
    return 24.0;
}

// The editor base of every product: one VSTGUI frame in a VST3 plug-in view. The product builds
// its controls (createControls); the view binds every control whose tag is a parameter and keeps
// control and parameter in step in both directions, shows value callouts during edits, paints the
// AAX host's automation highlight, zooms by user and content scale and resizes the host window.
class TarnView : public Steinberg::Vst::VSTGUIEditor,
                 public VSTGUI::IControlListener,
                 public Steinberg::IPlugViewContentScaleSupport,
                 public IEditorImage,
                 public IEffectEditor
{
public:
    // `size` is the SDK view's initial rectangle; setBaseRect replaces it.
    explicit TarnView(Steinberg::Vst::EditController* controller, Steinberg::ViewRect* size = nullptr);
    ~TarnView() override;

    //---VSTGUIEditor
    bool PLUGIN_API open(void* parent, const VSTGUI::PlatformType& platformType) SMTG_OVERRIDE;
    void PLUGIN_API close() SMTG_OVERRIDE;

    // The product builds its controls into the open frame.
    virtual void createControls() {}
    // The idle refresh: read-only controls, knob wheel memories, AAX automation highlight.
    virtual void updateControls();
    // The unzoomed editor rectangle.
    virtual const Steinberg::ViewRect& baseRect() const { return base; }
    // Sets the editor rectangle of a panel; one toolbar strip is added below it.
    virtual void setBaseRect(const Steinberg::ViewRect& rect);
    // The frame's zoom: user scale times content scale.
    virtual double zoom() const { return userScale * contentScale; }
    // The user's editor size choice (1.0, 1.1, 1.25).
    virtual void setUserScale(double scale);
    // A parameter of the effect took a new normalised value: the writable controls follow.
    virtual void parameterChanged(Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue value);
    // Brings every bound control to its parameter's value.
    virtual void refreshAllParameters();
    // Resizes the editor to an unzoomed panel size; false for an empty size or without a frame.
    virtual bool resizeContent(const VSTGUI::CPoint& size);
    // Builds the toolbar strips after createControls; nothing here.
    virtual void createToolbars() {}

    //---VSTGUIEditorInterface
    void beginEdit(VSTGUI::int32 tag) SMTG_OVERRIDE;
    void endEdit(VSTGUI::int32 tag) SMTG_OVERRIDE;
    bool beforeSizeChange(const VSTGUI::CRect& newSize, const VSTGUI::CRect& oldSize) SMTG_OVERRIDE;

    //---CBaseObject: the idle timer also refreshes the controls.
    VSTGUI::CMessageResult notify(VSTGUI::CBaseObject* sender, VSTGUI::IdStringPtr message) SMTG_OVERRIDE;

    //---IControlListener
    void valueChanged(VSTGUI::CControl* control) SMTG_OVERRIDE;

    //---IPlugViewContentScaleSupport
    Steinberg::tresult PLUGIN_API setContentScaleFactor(ScaleFactor factor) SMTG_OVERRIDE;

    //---IEditorImage
    Steinberg::tresult PLUGIN_API writePng(double userScale, const Steinberg::char8* path) SMTG_OVERRIDE;
    Steinberg::tresult PLUGIN_API writeResourceImages(const Steinberg::char8* folder) SMTG_OVERRIDE;

    //---IEffectEditor
    void PLUGIN_API effectParameterChanged(Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue value) SMTG_OVERRIDE;
    void PLUGIN_API effectParametersReloaded() SMTG_OVERRIDE;
    void* PLUGIN_API platformWindow() const SMTG_OVERRIDE;

    //---FUnknown
    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID iid, void** obj) SMTG_OVERRIDE;
    REFCOUNT_METHODS(VSTGUIEditor)
    OBJ_METHODS(TarnView, VSTGUIEditor)

protected:
    using ControlMap = std::map<VSTGUI::CControl*, VSTGUI::int32>;

    const ControlMap& getWritableControls() const { return writableControls; }
    const ControlMap& getReadOnlyControls() const { return readOnlyControls; }
    // The strip that resizeContent keeps at the bottom of the editor.
    void setToolbarStrip(VSTGUI::CView* strip) { toolbarStrip = strip; }
    VSTGUI::CView* getToolbarStrip() const { return toolbarStrip; }

private:
    void chooseModifierKeys();
    void bindControls();
    void bindControl(VSTGUI::CControl* control);
    void refreshWritableControl(VSTGUI::CControl* control, Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue value,
                                bool skipWheeled, bool offline);
    void refreshReadOnlyControl(VSTGUI::CControl* control);
    void idleKnobs();
    void updateHighlights();
    // The value text with one blank and the units appended when the parameter exists.
    std::string valueText(Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue value);
    bool resizeHostView(const VSTGUI::CRect& newSize);
    void resizeNativeWindows(const VSTGUI::CRect& newSize);
    void applyBaseRectToView();

    VSTGUI::SharedPointer<VSTGUI::CView> toolbarStrip;
    double contentScale {1.0};
    double userScale {1.0};
    ControlMap writableControls;
    ControlMap readOnlyControls;
    Steinberg::ViewRect base {0, 0, 0, 0};
    bool resizing {false};
};

} // namespace TarnLib

#pragma once

#include "public.sdk/source/vst/vsteditcontroller.h"
#include "sdk/vstgui/cframe.h"
#include "sdk/vstgui/cvstguitimer.h"
#include "sdk/vstgui/vstguieditorinterface.h"

#ifndef _WIN32
#include "sdk/vstgui/platform/x11/x11frameconfig.h"
#endif

namespace Steinberg {
namespace Vst {

// The plug-in view of an edit controller that shows a VSTGUI frame. Attaching it to a host
// window opens the frame (open, implemented by the editor), removing it closes it; an idle timer
// drives the frame's idle, and the frame's edit gestures reach the controller.
class VSTGUIEditor : public EditorView, public VSTGUI::VSTGUIEditorInterface, public VSTGUI::CBaseObject
{
public:
    VSTGUIEditor(void* controller, ViewRect* size = nullptr);
    ~VSTGUIEditor() override;

    // Creates and opens the frame in the parent window; false when that fails.
    virtual bool PLUGIN_API open(void* parent,
                                 const VSTGUI::PlatformType& type = VSTGUI::PlatformType::kDefaultNative) = 0;
    // Closes the frame.
    virtual void PLUGIN_API close() = 0;
    // The period of the idle timer in milliseconds.
    void setIdleRate(int32 millisec);
    // The host's content scale (IPlugViewContentScaleSupport for editors that offer it).
    virtual tresult PLUGIN_API setContentScaleFactor(float factor);

    // IPlugView
    tresult PLUGIN_API isPlatformTypeSupported(FIDString type) SMTG_OVERRIDE;
    tresult PLUGIN_API attached(void* parent, FIDString type) SMTG_OVERRIDE;
    tresult PLUGIN_API removed() SMTG_OVERRIDE;
    tresult PLUGIN_API onSize(ViewRect* newSize) SMTG_OVERRIDE;
    tresult PLUGIN_API canResize() SMTG_OVERRIDE { return kResultFalse; }
    // The view keeps its size: the rectangle is set to it.
    tresult PLUGIN_API checkSizeConstraint(ViewRect* rect) SMTG_OVERRIDE;

    // VSTGUIEditorInterface
    void beginEdit(VSTGUI::int32 index) SMTG_OVERRIDE;
    void endEdit(VSTGUI::int32 index) SMTG_OVERRIDE;
    VSTGUI::int32 getKnobMode() const SMTG_OVERRIDE;
    VSTGUI::IPlatformFrameConfig* getPlatformFrameConfig() SMTG_OVERRIDE;
    // Taken as the host's content scale.
    void onContentScaleChanged(double scale) SMTG_OVERRIDE { setContentScaleFactor(static_cast<float>(scale)); }

    // CBaseObject: the idle timer's ticks run the frame's idle.
    VSTGUI::CMessageResult notify(VSTGUI::CBaseObject* sender, VSTGUI::IdStringPtr message) SMTG_OVERRIDE;

    OBJ_METHODS(VSTGUIEditor, EditorView)

private:
    void attachRunLoop();
    void detachRunLoop();

    VSTGUI::SharedPointer<VSTGUI::CVSTGUITimer> timer;
#ifndef _WIN32
    VSTGUI::X11FrameConfig frameConfig;
#endif
};

} // namespace Vst
} // namespace Steinberg

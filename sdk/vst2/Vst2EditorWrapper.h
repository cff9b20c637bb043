#pragma once

#include "sdk/vst2/AEffEditor.h"

#include "pluginterfaces/gui/iplugview.h"
#include "pluginterfaces/vst/ivsteditcontroller.h"

#include <chrono>

namespace Steinberg {
namespace Vst {

// The VST2 editor of a wrapped VST3 effect: the controller's "editor" view, attached to the VST2
// host's window as the platform's native parent. The wrapper is the view's plug frame, so the
// view's resize requests become the host's window resizes. On Linux the host's idle calls move
// the module's timers on (a VST2 host offers no run loop).
class Vst2EditorWrapper : public AEffEditor, public IPlugFrame
{
public:
    Vst2EditorWrapper(AudioEffect* effect, IEditController* controller);
    ~Vst2EditorWrapper() override;

    // Whether the controller offers an "editor" view at all.
    static bool hasEditor(IEditController* controller);

    //---AEffEditor
    bool getRect(ERect** rect) override;
    bool open(void* ptr) override;
    void close() override;
    void idle() override;

    //---IPlugFrame
    tresult PLUGIN_API resizeView(IPlugView* view, ViewRect* newSize) override;

    //---FUnknown: the editor lives as long as its effect, so counting does nothing
    tresult PLUGIN_API queryInterface(const TUID iid, void** obj) override;
    uint32 PLUGIN_API addRef() override { return 1; }
    uint32 PLUGIN_API release() override { return 1; }

private:
    bool createView();
    void releaseView();
    void setRect(const ViewRect& size);

    IEditController* controller;
    IPlugView* view {nullptr};
    ERect rect {};
    std::chrono::steady_clock::time_point lastIdle;
};

} // namespace Vst
} // namespace Steinberg

#pragma once

#include "sdk/vst2/AEffEditor.h"
#include "sdk/vst2/AudioEffectX.h"

#include "pluginterfaces/gui/iplugview.h"
#include "pluginterfaces/vst/ivsteditcontroller.h"

namespace Steinberg {
namespace Vst {

// The VST2 editor of a VST3 effect: the controller's "editor" view, created when the host first
// asks for the rectangle or opens the editor, attached to the host's window and released when the
// host closes the editor. As the view's plug frame it passes the view's resize requests to the host.
class Vst2EditorWrapper : public AEffEditor, public IPlugFrame
{
public:
    Vst2EditorWrapper(AudioEffectX* effect, IEditController* controller);
    ~Vst2EditorWrapper() override;

    // True when the controller gives an editor view.
    static bool hasEditor(IEditController* controller);

    //---AEffEditor
    bool getRect(ERect** rect) override;
    bool open(void* parentWindow) override;
    void close() override;
    bool isOpen() const override { return opened; }

    //---IPlugFrame
    tresult PLUGIN_API resizeView(IPlugView* view, ViewRect* newSize) override;

    //---FUnknown: the editor belongs to its effect, so counting does nothing
    tresult PLUGIN_API queryInterface(const TUID iid, void** obj) override;
    uint32 PLUGIN_API addRef() override { return 1; }
    uint32 PLUGIN_API release() override { return 1; }

private:
    bool createView();
    void releaseView();

    AudioEffectX* host;
    IEditController* controller;
    IPlugView* view {nullptr};
    ERect rect {};
    bool opened {false};
};

} // namespace Vst
} // namespace Steinberg

#pragma once

#include "sdk/vstgui/vstguifwd.h"

namespace VSTGUI {

class IPlatformFrameConfig;
struct CRect;

// The editor that owns a frame: it receives the frame's edit gestures and size changes.
class VSTGUIEditorInterface
{
public:
    virtual void doIdleStuff() {}
    // A CKnobMode, or -1 when the editor has no preference (circular then).
    virtual int32 getKnobMode() const { return -1; }
    virtual void beginEdit(int32 /*index*/) {}
    virtual void endEdit(int32 /*index*/) {}
    virtual CFrame* getFrame() const { return frame; }
    // Asked before the frame changes its size; false keeps the old size.
    virtual bool beforeSizeChange(const CRect& /*newSize*/, const CRect& /*oldSize*/) { return true; }
    // Settings for opening the frame's native window (the host's run loop on Linux), or null.
    virtual IPlatformFrameConfig* getPlatformFrameConfig() { return nullptr; }
    // The frame's window moved to a display of another content scale (1 at 96 dots per inch).
    virtual void onContentScaleChanged(double /*scale*/) {}

protected:
    VSTGUIEditorInterface() = default;
    virtual ~VSTGUIEditorInterface() = default;

    CFrame* frame {nullptr};
};

} // namespace VSTGUI

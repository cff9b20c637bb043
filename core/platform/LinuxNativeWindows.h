#pragma once

#include "core/platform/INativeWindows.h"

namespace TarnLib {

// Linux: the X11 frame sizes its own window and hosts size theirs after resizeView, so no
// window is framed by a border here and the walk only sizes the editor's own window, which the
// frame does itself.
class LinuxNativeWindows : public INativeWindows
{
public:
    Steinberg::int32 fixedFrameBorder() override { return 0; }
    void* parentOf(void*) override { return nullptr; }
    bool isMdiClient(void*) override { return false; }
    Size sizeOf(void*) override { return {}; }
    void setSize(void*, Steinberg::int32, Steinberg::int32) override {}
};

} // namespace TarnLib

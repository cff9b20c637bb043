#pragma once

#include "core/platform/INativeWindows.h"

namespace TarnLib {

// Resizes the editor's native window and the host windows that tightly wrap it, walking up the
// parents: it stops below a multiple-document client, at a parent much larger than its child (a
// host main window) or after the first parent that frames the editor with a standard dialog
// border.
class HostWindowWalk
{
public:
    // A parent more than this many pixels wider or taller than its child is left alone.
    static constexpr Steinberg::int32 kMaxFrameGrowth = 80;

    explicit HostWindowWalk(INativeWindows& windows) : windows(windows) {}

    // Gives `window` the size width × height and its wrapping parents that size plus their frames.
    void resize(void* window, Steinberg::int32 width, Steinberg::int32 height);

private:
    INativeWindows& windows;
};

} // namespace TarnLib

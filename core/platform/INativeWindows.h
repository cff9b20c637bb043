#pragma once

#include "pluginterfaces/base/ftypes.h"

namespace TarnLib {

// The window functions with which the editor resizes the host's windows around its own when the
// host cannot resize the view itself.
class INativeWindows
{
public:
    struct Size
    {
        Steinberg::int32 width {0};
        Steinberg::int32 height {0};
    };

    virtual ~INativeWindows() = default;
    // The height of a fixed (dialog) window frame's border, 0 where windows have none.
    virtual Steinberg::int32 fixedFrameBorder() = 0;
    // The parent window, or null.
    virtual void* parentOf(void* window) = 0;
    // True for the client window of a multiple-document host.
    virtual bool isMdiClient(void* window) = 0;
    // The outer size of the window; 0 × 0 when it cannot be read.
    virtual Size sizeOf(void* window) = 0;
    // Sets the outer size, keeping the position and raising the window.
    virtual void setSize(void* window, Steinberg::int32 width, Steinberg::int32 height) = 0;
};

// The process-wide instance of the target system; never freed by callers.
INativeWindows* getNativeWindows();

} // namespace TarnLib

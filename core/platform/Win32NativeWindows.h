/*
 * Declares the Win32 form of INativeWindows, passing window handles as void pointers so that this
 * header itself needs no windows.h.
 */
#pragma once

#include "core/platform/INativeWindows.h"

namespace TarnLib {

// The window functions of Win32.
class Win32NativeWindows : public INativeWindows
{
public:
    Steinberg::int32 fixedFrameBorder() override;
    void* parentOf(void* window) override;
    bool isMdiClient(void* window) override;
    Size sizeOf(void* window) override;
    void setSize(void* window, Steinberg::int32 width, Steinberg::int32 height) override;
};

} // namespace TarnLib

#pragma once

#include "pluginterfaces/gui/iplugview.h"

namespace Steinberg {

// The plug-in view platform type of this platform's windows: an HWND on Windows, an X11 window
// id on Linux.
inline FIDString nativePlatformType()
{
#ifdef _WIN32
    return kPlatformTypeHWND;
#else
    return kPlatformTypeX11EmbedWindowID;
#endif
}

} // namespace Steinberg

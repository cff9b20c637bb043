#pragma once

#include "pluginterfaces/gui/iplugview.h"

namespace Steinberg {

// The platform type of the host windows that plug-in views attach to on this platform.
inline FIDString nativePlatformType()
{
#ifdef _WIN32
    return kPlatformTypeHWND;
#else
    return kPlatformTypeX11EmbedWindowID;
#endif
}

} // namespace Steinberg

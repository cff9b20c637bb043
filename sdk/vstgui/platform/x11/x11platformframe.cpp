#include "sdk/vstgui/platform/offscreenplatformframe.h"

namespace VSTGUI {

SharedPointer<IPlatformFrame> IPlatformFrame::create(CFrame*, void*, PlatformType type, IPlatformFrameConfig*)
{
    if (type == PlatformType::kOffscreen)
        return owned<IPlatformFrame>(new OffscreenPlatformFrame());
    return {};
}

} // namespace VSTGUI

#include "sdk/vstgui/platform/offscreenplatformframe.h"

namespace VSTGUI {

// Until the native backend exists, a window parent is accepted but nothing is shown in it.
SharedPointer<IPlatformFrame> IPlatformFrame::create(CFrame* frame, void* parent, PlatformType type, IPlatformFrameConfig*)
{
    if (type == PlatformType::kOffscreen || (type == PlatformType::kHWND && parent))
        return owned<IPlatformFrame>(new OffscreenPlatformFrame(frame));
    return {};
}

} // namespace VSTGUI

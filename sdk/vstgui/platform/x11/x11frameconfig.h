#pragma once

#include "pluginterfaces/gui/iplugview.h"
#include "sdk/vstgui/platform/iplatformframe.h"

namespace VSTGUI {

// Opening settings of an X11 frame: the host's run loop, which delivers the X connection's
// events and the redraw timer.
class X11FrameConfig : public IPlatformFrameConfig
{
public:
    Steinberg::Linux::IRunLoop* runLoop {nullptr};
};

} // namespace VSTGUI

#pragma once

#include "core/platform/IHostEventLoop.h"

namespace TarnLib {

// IHostEventLoop on Win32: the timers are SetTimer timers of the UI thread; nothing to wire.
class Win32HostEventLoop : public IHostEventLoop
{
public:
    //---IHostEventLoop
    void attach(Steinberg::FUnknown*) override {}
    void detach() override {}
};

} // namespace TarnLib

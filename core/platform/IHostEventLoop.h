#pragma once

namespace Steinberg {
class FUnknown;
}

namespace TarnLib {

// How the module's timers reach the host's event loop, one per effect instance. On Linux a host
// context may offer a run loop, which then drives every timer of the module; on Windows the
// timers are the UI thread's own and there is nothing to wire.
class IHostEventLoop
{
public:
    virtual ~IHostEventLoop() = default;

    // Lets the run loop that `hostContext` offers (may be null) drive the timers, once.
    virtual void attach(Steinberg::FUnknown* hostContext) = 0;
    // Undoes attach.
    virtual void detach() = 0;
};

// A new instance of the target system, owned by the caller.
IHostEventLoop* createHostEventLoop();

} // namespace TarnLib

/*
 * Connects the module's timer pump to a run loop offered by the host, holding one reference to it
 * from attach until detach.
 */
#include "core/platform/LinuxHostEventLoop.h"

#include "sdk/vst3/TimerPump.h"

#include "pluginterfaces/gui/iplugview.h"

namespace TarnLib {

IHostEventLoop* createHostEventLoop()
{
    return new LinuxHostEventLoop;
}

void LinuxHostEventLoop::attach(Steinberg::FUnknown* hostContext)
{
    Steinberg::Linux::IRunLoop* offered = nullptr;
    // While a run loop is held, a further attach is ignored, which keeps registration and
    // reference paired.
    if (runLoop || !hostContext ||
        hostContext->queryInterface(Steinberg::Linux::IRunLoop::iid, reinterpret_cast<void**>(&offered)) !=
            Steinberg::kResultOk ||
        !offered)
        return;
    Steinberg::TimerPump::instance().attachRunLoop(offered);
    // queryInterface has already added the reference that detach releases.
    runLoop = offered;
}

void LinuxHostEventLoop::detach()
{
    if (!runLoop)
        return;
    // The pump lets go of the run loop before its reference is dropped.
    Steinberg::TimerPump::instance().detachRunLoop(runLoop);
    runLoop->release();
    runLoop = nullptr;
}

} // namespace TarnLib

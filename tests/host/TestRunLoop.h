#pragma once

#include "tests/host/ObservedObject.h"

#include "pluginterfaces/base/funknown.h"
#include "pluginterfaces/gui/iplugview.h"

#include <vector>

namespace TarnTest {

// A host run loop for Linux whose time moves only when the test calls advance: each registered
// timer handler is called once per elapsed registered interval, in deadline order, so timer
// behaviour is deterministic. Event handlers are kept and called by dispatchEvents.
// Owned by the test; the plug-in's references are only counted. Handlers are not referenced:
// the plug-in unregisters them before it is released, and the module may be unloaded first.
class TestRunLoop : public ObservedObject<Steinberg::Linux::IRunLoop>
{
public:
    // Moves the clock on by `milliseconds` and fires each due timer once per elapsed interval.
    void advance(Steinberg::uint32 milliseconds);
    // Calls onFDIsSet of every registered event handler once.
    void dispatchEvents();
    // Milliseconds advanced so far.
    Steinberg::uint64 now() const { return clock; }
    Steinberg::int32 timerCount() const { return static_cast<Steinberg::int32>(timers.size()); }
    Steinberg::int32 eventHandlerCount() const { return static_cast<Steinberg::int32>(eventHandlers.size()); }

    //---IRunLoop
    Steinberg::tresult PLUGIN_API registerEventHandler(Steinberg::Linux::IEventHandler* handler,
                                                       Steinberg::Linux::FileDescriptor fd) SMTG_OVERRIDE;
    Steinberg::tresult PLUGIN_API unregisterEventHandler(Steinberg::Linux::IEventHandler* handler) SMTG_OVERRIDE;
    Steinberg::tresult PLUGIN_API registerTimer(Steinberg::Linux::ITimerHandler* handler,
                                                Steinberg::Linux::TimerInterval milliseconds) SMTG_OVERRIDE;
    Steinberg::tresult PLUGIN_API unregisterTimer(Steinberg::Linux::ITimerHandler* handler) SMTG_OVERRIDE;

private:
    struct TimerEntry
    {
        Steinberg::Linux::ITimerHandler* handler;
        Steinberg::uint64 interval;
        Steinberg::uint64 deadline;
    };
    struct EventEntry
    {
        Steinberg::Linux::IEventHandler* handler;
        Steinberg::Linux::FileDescriptor fd;
    };

    TimerEntry* nextDue(Steinberg::uint64 until);

    Steinberg::uint64 clock {0};
    std::vector<TimerEntry> timers;
    std::vector<EventEntry> eventHandlers;
};

} // namespace TarnTest

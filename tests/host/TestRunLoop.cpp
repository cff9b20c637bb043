#include "tests/host/TestRunLoop.h"

#include <algorithm>

using namespace Steinberg;
using namespace Steinberg::Linux;

namespace TarnTest {

namespace {

// Removes the entry of `handler` from `entries`; kResultFalse when it has none.
template <typename Entries, typename Handler>
tresult removeEntryOf(Entries& entries, Handler* handler)
{
    const auto found =
        std::find_if(entries.begin(), entries.end(), [handler](const auto& entry) { return entry.handler == handler; });
    if (found == entries.end())
        return kResultFalse;
    entries.erase(found);
    return kResultOk;
}

} // namespace

TestRunLoop::TimerEntry* TestRunLoop::nextDue(uint64 until)
{
    TimerEntry* next = nullptr;
    for (TimerEntry& entry : timers) {
        if (entry.deadline <= until && (!next || entry.deadline < next->deadline))
            next = &entry;
    }
    return next;
}

void TestRunLoop::advance(uint32 milliseconds)
{
    const uint64 until = clock + milliseconds;
    // Handlers may register or unregister timers, so the next due one is searched afresh each time.
    while (TimerEntry* due = nextDue(until)) {
        clock = due->deadline;
        due->deadline += due->interval;
        due->handler->onTimer();
    }
    clock = until;
}

void TestRunLoop::dispatchEvents()
{
    const std::vector<EventEntry> current = eventHandlers;
    for (const EventEntry& entry : current)
        entry.handler->onFDIsSet(entry.fd);
}

tresult PLUGIN_API TestRunLoop::registerEventHandler(IEventHandler* handler, FileDescriptor fd)
{
    if (!handler)
        return kInvalidArgument;
    eventHandlers.push_back({handler, fd});
    return kResultOk;
}

tresult PLUGIN_API TestRunLoop::unregisterEventHandler(IEventHandler* handler)
{
    return removeEntryOf(eventHandlers, handler);
}

tresult PLUGIN_API TestRunLoop::registerTimer(ITimerHandler* handler, TimerInterval milliseconds)
{
    // A zero interval would fire without end within one advance.
    if (!handler || milliseconds == 0)
        return kInvalidArgument;
    timers.push_back({handler, milliseconds, clock + milliseconds});
    return kResultOk;
}

tresult PLUGIN_API TestRunLoop::unregisterTimer(ITimerHandler* handler)
{
    return removeEntryOf(timers, handler);
}

} // namespace TarnTest

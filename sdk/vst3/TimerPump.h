#pragma once

#include "pluginterfaces/base/ftypes.h"

#include <vector>

namespace Steinberg {
namespace Linux {
class IRunLoop;
}

class ITimerCallback;
class Timer;

// The clock of every timer of the module on Linux. Time moves only when the pump is advanced:
// by tests, deterministically, or by the ticks of a host run loop once one is attached.
class TimerPump
{
public:
    // The process-wide pump.
    static TimerPump& instance();

    // Moves the clock on and fires each due timer once per elapsed period, in deadline order.
    void advance(uint32 milliseconds);
    // Milliseconds the pump has advanced since the process started.
    uint64 now() const { return clock; }

    // Lets a host run loop drive the pump; attachments are counted per run loop.
    void attachRunLoop(Linux::IRunLoop* runLoop);
    void detachRunLoop(Linux::IRunLoop* runLoop);

    // Registration of the timers themselves.
    void add(Timer* timer, ITimerCallback* callback, uint32 interval);
    void remove(Timer* timer);

private:
    struct Entry
    {
        Timer* timer;
        ITimerCallback* callback;
        uint32 interval;
        uint64 deadline;
    };
    class RunLoopDriver;

    Entry* nextDue(uint64 until);

    uint64 clock {0};
    std::vector<Entry> entries;
    std::vector<RunLoopDriver*> drivers;
};

} // namespace Steinberg

#include "sdk/vst3/TimerPump.h"

#include "pluginterfaces/gui/iplugview.h"
#include "sdk/vst3/Timer.h"

#include <algorithm>

namespace Steinberg {

// Registered with a host run loop; each of its ticks advances the pump by one tick period, so the
// pump's time follows the run loop's own pace.
class TimerPump::RunLoopDriver final : public Linux::ITimerHandler
{
public:
    RunLoopDriver(TimerPump& pump, Linux::IRunLoop* runLoop) : pump(pump), runLoop(runLoop)
    {
        runLoop->addRef();
        runLoop->registerTimer(this, kTickMilliseconds);
    }
    virtual ~RunLoopDriver()
    {
        runLoop->unregisterTimer(this);
        runLoop->release();
    }

    void PLUGIN_API onTimer() SMTG_OVERRIDE { pump.advance(kTickMilliseconds); }

    tresult PLUGIN_API queryInterface(const TUID iid, void** obj) SMTG_OVERRIDE
    {
        if (FUnknownPrivate::iidEqual(iid, Linux::ITimerHandler::iid) ||
            FUnknownPrivate::iidEqual(iid, FUnknown::iid)) {
            *obj = this;
            return kResultOk;
        }
        *obj = nullptr;
        return kNoInterface;
    }
    // The pump owns its drivers; the run loop's references do not keep them alive.
    uint32 PLUGIN_API addRef() SMTG_OVERRIDE { return 1; }
    uint32 PLUGIN_API release() SMTG_OVERRIDE { return 1; }

    Linux::IRunLoop* loop() const { return runLoop; }
    int32 attachments {1};

private:
    static constexpr uint32 kTickMilliseconds = 5;
    TimerPump& pump;
    Linux::IRunLoop* runLoop;
};

TimerPump& TimerPump::instance()
{
    static TimerPump pump;
    return pump;
}

TimerPump::Entry* TimerPump::nextDue(uint64 until)
{
    Entry* next = nullptr;
    for (Entry& entry : entries) {
        if (entry.deadline <= until && (!next || entry.deadline < next->deadline))
            next = &entry;
    }
    return next;
}

void TimerPump::advance(uint32 milliseconds)
{
    const uint64 until = clock + milliseconds;
    // Callbacks may add or remove timers, so the due timer is searched afresh after each tick.
    while (Entry* due = nextDue(until)) {
        clock = due->deadline;
        due->deadline += due->interval;
        Timer* timer = due->timer;
        ITimerCallback* callback = due->callback;
        timer->addRef();
        callback->onTimer(timer);
        timer->release();
    }
    clock = until;
}

void TimerPump::attachRunLoop(Linux::IRunLoop* runLoop)
{
    if (!runLoop)
        return;
    for (RunLoopDriver* driver : drivers) {
        if (driver->loop() == runLoop) {
            ++driver->attachments;
            return;
        }
    }
    drivers.push_back(new RunLoopDriver(*this, runLoop));
}

void TimerPump::detachRunLoop(Linux::IRunLoop* runLoop)
{
    for (auto it = drivers.begin(); it != drivers.end(); ++it) {
        if ((*it)->loop() == runLoop) {
            if (--(*it)->attachments == 0) {
                delete *it;
                drivers.erase(it);
            }
            return;
        }
    }
}

void TimerPump::add(Timer* timer, ITimerCallback* callback, uint32 interval)
{
    entries.push_back({timer, callback, interval, clock + interval});
}

void TimerPump::remove(Timer* timer)
{
    entries.erase(
        std::remove_if(entries.begin(), entries.end(), [timer](const Entry& entry) { return entry.timer == timer; }),
        entries.end());
}

} // namespace Steinberg

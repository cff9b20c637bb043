/*
 * Implements Timer::create with a Windows thread timer, or elsewhere with an entry in the shared
 * TimerPump. In both cases destroying the timer stops it.
 */
#include "sdk/vst3/Timer.h"

#ifdef _WIN32
#include <windows.h>
#include <map>
#else
#include "sdk/vst3/TimerPump.h"
#endif

namespace Steinberg {
namespace {

#ifdef _WIN32
// A thread timer of SetTimer; its ticks arrive through the thread's message dispatch.
class PlatformTimer : public Timer
{
public:
    PlatformTimer(ITimerCallback* callback, uint32 interval) : callback(callback)
    {
        // Without a window, SetTimer picks the identifier itself. The callback receives only that
        // number, so the map leads back to the object.
        id = SetTimer(nullptr, 0, interval, &PlatformTimer::onTick);
        if (id)
            liveTimers()[id] = this;
    }
    ~PlatformTimer() override { stop(); }

    void stop() override
    {
        // The zero identifier makes repeated stops harmless, including the destructor's after an
        // explicit one.
        if (!id)
            return;
        KillTimer(nullptr, id);
        liveTimers().erase(id);
        id = 0;
    }

private:
    static std::map<UINT_PTR, PlatformTimer*>& liveTimers()
    {
        static std::map<UINT_PTR, PlatformTimer*> timers;
        return timers;
    }

    static void CALLBACK onTick(HWND, UINT, UINT_PTR tickId, DWORD)
    {
        auto found = liveTimers().find(tickId);
        // A tick already queued when the timer was killed can still arrive; its identifier is no
        // longer listed, so it is dropped.
        if (found == liveTimers().end())
            return;
        PlatformTimer* timer = found->second;
        // The extra reference keeps the timer alive if its callback releases it.
        timer->addRef();
        timer->callback->onTimer(timer);
        timer->release();
    }

    ITimerCallback* callback;
    UINT_PTR id {0};
};
#else
// A timer of the process-wide pump.
class PlatformTimer : public Timer
{
public:
    PlatformTimer(ITimerCallback* callback, uint32 interval) { TimerPump::instance().add(this, callback, interval); }
    ~PlatformTimer() override { stop(); }

    void stop() override { TimerPump::instance().remove(this); }
};
#endif

} // namespace

Timer* Timer::create(ITimerCallback* callback, uint32 intervalMilliseconds)
{
    if (!callback || intervalMilliseconds == 0)
        return nullptr;
    return new PlatformTimer(callback, intervalMilliseconds);
}

} // namespace Steinberg

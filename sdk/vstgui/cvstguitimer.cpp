/*
 * Turns the ticks of a Steinberg::Timer into calls of a stored function; the object form merely
 * stores a function that sends the message. The timer pointer doubles as the running state, being
 * null whenever the timer is stopped.
 */
#include "sdk/vstgui/cvstguitimer.h"

namespace VSTGUI {

const IdStringPtr CVSTGUITimer::kMsgTimer = "timer fired";

CVSTGUITimer::CVSTGUITimer(CBaseObject* timerObject, uint32 fireTime, bool doStart)
: CVSTGUITimer(CallbackFunc([timerObject](CVSTGUITimer* self) {
                   if (timerObject)
                       timerObject->notify(self, kMsgTimer);
               }),
               fireTime, doStart)
{}

CVSTGUITimer::CVSTGUITimer(const CallbackFunc& callback, uint32 fireTime, bool doStart)
: callback(callback), fireTime(fireTime)
{
    if (doStart)
        start();
}

CVSTGUITimer::~CVSTGUITimer()
{
    stop();
}

bool CVSTGUITimer::start()
{
    if (timer)
        return false;
    timer = Steinberg::Timer::create(this, fireTime);
    return timer != nullptr;
}

bool CVSTGUITimer::stop()
{
    if (!timer)
        return false;
    timer->stop();
    timer->release();
    timer = nullptr;
    return true;
}

bool CVSTGUITimer::setFireTime(uint32 newFireTime)
{
    if (fireTime == newFireTime)
        return true;
    fireTime = newFireTime;
    // stop answers true only for a running timer, so a stopped one just keeps the new period for
    // its next start.
    if (stop())
        return start();
    return true;
}

void CVSTGUITimer::onTimer(Steinberg::Timer*)
{
    // The notified object may drop this timer while it handles the tick.
    remember();
    if (callback)
        callback(this);
    // This may destroy the object, so no member may be used after it.
    forget();
}

} // namespace VSTGUI

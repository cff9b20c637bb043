#pragma once

#include "base/source/fobject.h"

namespace Steinberg {

class Timer;

// Receives the ticks of a Timer.
class ITimerCallback
{
public:
    virtual ~ITimerCallback() = default;
    // Called on the thread that created the timer, once per period.
    virtual void onTimer(Timer* timer) = 0;
};

// A periodic timer of the UI thread. On Windows it is a SetTimer timer (ticks arrive while the
// thread dispatches messages); on Linux it runs on the process-wide TimerPump.
class Timer : public FObject
{
public:
    // Starts a timer; the caller owns the returned reference. Null for a null callback or period 0.
    static Timer* create(ITimerCallback* callback, uint32 intervalMilliseconds);
    // Stops the timer for good; no tick arrives afterwards.
    virtual void stop() = 0;
};

} // namespace Steinberg

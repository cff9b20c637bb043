#pragma once

#include "sdk/vst3/Timer.h"
#include "sdk/vstgui/cbaseobject.h"

#include <functional>

namespace VSTGUI {

// A periodic timer of the UI thread (the project's Steinberg::Timer). Each tick sends kMsgTimer
// to the notified object, or calls the callback function.
class CVSTGUITimer : public CBaseObject, public Steinberg::ITimerCallback
{
public:
    using CallbackFunc = std::function<void(CVSTGUITimer*)>;

    // The message sent on each tick.
    static const IdStringPtr kMsgTimer;

    CVSTGUITimer(CBaseObject* timerObject, uint32 fireTime = 100, bool doStart = false);
    CVSTGUITimer(const CallbackFunc& callback, uint32 fireTime = 100, bool doStart = true);
    ~CVSTGUITimer() override;

    // Starts ticking every fire time; false when it already runs or cannot start.
    virtual bool start();
    // Stops ticking; false when it was not running.
    virtual bool stop();
    // Changes the period; a running timer restarts with it.
    virtual bool setFireTime(uint32 newFireTime);
    uint32 getFireTime() const { return fireTime; }
    bool isRunning() const { return timer != nullptr; }

    // Steinberg::ITimerCallback
    void onTimer(Steinberg::Timer* timer) override;

private:
    CallbackFunc callback;
    uint32 fireTime;
    Steinberg::Timer* timer {nullptr};
};

} // namespace VSTGUI

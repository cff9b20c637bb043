#pragma once

#include "tests/host/ObservedObject.h"

#include "pluginterfaces/gui/iplugview.h"

#include <functional>
#include <vector>

namespace TarnTest {

#ifndef _WIN32
class TestRunLoop;
#endif

// The host's frame around a plug-in view: records every resizeView request and answers it as the
// test sets (kResultOk by default). A test may act during a request, as a host that resizes the
// view while it is asked. On Linux it may offer a run loop, as hosts offer theirs through the
// plug frame. Owned by the test; the plug-in's references are only counted.
class RecordingPlugFrame : public ObservedObject<Steinberg::IPlugFrame>
{
public:
    void setAnswer(Steinberg::tresult result) { answer = result; }
    // Called inside every resizeView, after it was recorded.
    void setDuringResize(std::function<void()> action) { duringResize = std::move(action); }
    const std::vector<Steinberg::ViewRect>& getRequests() const { return requests; }
#ifndef _WIN32
    // The run loop that queries for Linux::IRunLoop answer; null offers none.
    void setRunLoop(TestRunLoop* loop)
    {
        runLoop = loop;
    }
#endif

    //---IPlugFrame
    Steinberg::tresult PLUGIN_API resizeView(Steinberg::IPlugView* view, Steinberg::ViewRect* newSize) SMTG_OVERRIDE;

    //---FUnknown
    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID iid, void** obj) SMTG_OVERRIDE;

private:
    Steinberg::tresult answer {Steinberg::kResultOk};
    std::function<void()> duringResize;
    std::vector<Steinberg::ViewRect> requests;
#ifndef _WIN32
    TestRunLoop* runLoop {nullptr};
#endif
};

} // namespace TarnTest

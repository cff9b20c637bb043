/*
 * Answers a view's resize requests from the test's settings and keeps a copy of each requested
 * rectangle.
 */
#include "tests/host/RecordingPlugFrame.h"

#ifndef _WIN32
#include "tests/host/TestRunLoop.h"
#endif

using namespace Steinberg;

namespace TarnTest {

tresult PLUGIN_API RecordingPlugFrame::resizeView(IPlugView* view, ViewRect* newSize)
{
    if (!view || !newSize)
        return kInvalidArgument;
    // Recording comes before the callback, so duringResize already finds this request in the list.
    requests.push_back(*newSize);
    if (duringResize)
        duringResize();
    return answer;
}

tresult PLUGIN_API RecordingPlugFrame::queryInterface(const TUID iid, void** obj)
{
#ifndef _WIN32
    // The run loop answers for itself, so the reference is counted there and not on the frame.
    if (runLoop && FUnknownPrivate::iidEqual(iid, Linux::IRunLoop::iid))
        return runLoop->queryInterface(iid, obj);
#endif
    return ObservedObject::queryInterface(iid, obj);
}

} // namespace TarnTest

#include "tests/host/RecordingPlugFrame.h"

using namespace Steinberg;

namespace TarnTest {

tresult PLUGIN_API RecordingPlugFrame::resizeView(IPlugView* view, ViewRect* newSize)
{
    if (!view || !newSize)
        return kInvalidArgument;
    requests.push_back(*newSize);
    if (duringResize)
        duringResize();
    return answer;
}

} // namespace TarnTest

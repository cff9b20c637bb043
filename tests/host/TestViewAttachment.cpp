#include "tests/host/TestViewAttachment.h"

using namespace Steinberg;

namespace TarnTest {

namespace {
int parentWindow = 0;
}

#ifdef _WIN32
bool TestViewAttachment::attach(TarnLib::TarnView* view)
{
    return view->attached(&parentWindow, kPlatformTypeHWND) == kResultOk;
}

void TestViewAttachment::detach(TarnLib::TarnView* view)
{
    view->removed();
}
#else
bool TestViewAttachment::attach(TarnLib::TarnView* view)
{
    if (!view->open(nullptr, VSTGUI::PlatformType::kOffscreen))
        return false;
    return view->CPluginView::attached(&parentWindow, kPlatformTypeX11EmbedWindowID) == kResultOk;
}

void TestViewAttachment::detach(TarnLib::TarnView* view)
{
    view->close();
    view->CPluginView::removed();
}
#endif

} // namespace TarnTest

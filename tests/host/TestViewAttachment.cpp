/*
 * Pairs each attach with the detach that undoes it: Windows uses the view's own attached and
 * removed, elsewhere the frame is opened and closed here around the base class's calls.
 */
#include "tests/host/TestViewAttachment.h"

#ifdef _WIN32
#include <windows.h>
#endif

using namespace Steinberg;

namespace TarnTest {

#ifdef _WIN32
namespace {
// The host's window: a hidden top-level window of this process, made once.
HWND hostWindow()
{
    static const HWND window = CreateWindowExW(0, L"STATIC", L"test host", WS_POPUP | WS_CLIPCHILDREN, 0, 0, 1200, 800,
                                               nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    return window;
}
} // namespace

bool TestViewAttachment::attach(TarnLib::TarnView* view)
{
    return view->attached(hostWindow(), kPlatformTypeHWND) == kResultOk;
}

void TestViewAttachment::detach(TarnLib::TarnView* view)
{
    view->removed();
}
#else
namespace {
// Only its address is used, as a non-null parent; no window stands behind it.
int parentWindow = 0;
}

bool TestViewAttachment::attach(TarnLib::TarnView* view)
{
    if (!view->open(nullptr, VSTGUI::PlatformType::kOffscreen))
        return false;
    // The qualified name bypasses virtual dispatch, so an override in TarnView is not run.
    return view->CPluginView::attached(&parentWindow, kPlatformTypeX11EmbedWindowID) == kResultOk;
}

void TestViewAttachment::detach(TarnLib::TarnView* view)
{
    view->close();
    view->CPluginView::removed();
}
#endif

} // namespace TarnTest

/*
 * Answers questions about window handles owned by others and resizes them, through one shared
 * object without state of its own.
 */
#include "core/platform/Win32NativeWindows.h"

#include <windows.h>

#include <cwchar>

namespace TarnLib {

namespace {

constexpr int kClassNameUnits = 1024;

HWND handle(void* window)
{
    return static_cast<HWND>(window);
}

} // namespace

INativeWindows* getNativeWindows()
{
    static Win32NativeWindows windows;
    return &windows;
}

Steinberg::int32 Win32NativeWindows::fixedFrameBorder()
{
    return GetSystemMetrics(SM_CYFIXEDFRAME);
}

void* Win32NativeWindows::parentOf(void* window)
{
    // For a popup window GetParent gives the owner, if it has one.
    return GetParent(handle(window));
}

bool Win32NativeWindows::isMdiClient(void* window)
{
    // The name stays empty when the call fails, so the comparison then gives false.
    wchar_t name[kClassNameUnits] = {};
    GetClassNameW(handle(window), name, kClassNameUnits);
    return std::wcscmp(name, L"MDIClient") == 0;
}

INativeWindows::Size Win32NativeWindows::sizeOf(void* window)
{
    RECT rect {};
    if (!GetWindowRect(handle(window), &rect))
        return {};
    return {rect.right - rect.left, rect.bottom - rect.top};
}

void Win32NativeWindows::setSize(void* window, Steinberg::int32 width, Steinberg::int32 height)
{
    // SWP_NOMOVE makes the zero position ignored, but HWND_TOP still raises the window.
    SetWindowPos(handle(window), HWND_TOP, 0, 0, width, height, SWP_NOMOVE);
}

} // namespace TarnLib

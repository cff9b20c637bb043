#pragma once

#include "core/platform/IWindow.h"

#include <cstdint>
#include <windows.h>

namespace TarnLib {

// IWindow as a Win32 popup window centred on the primary screen. A modal window disables the
// process's other visible windows while it is open; closing it enables them again and brings the
// parent to the front. All windows of the process share one window class.
class Win32Window : public IWindow
{
public:
    Win32Window(int width, int height, const std::string& title, HWND parent, bool modal);
    ~Win32Window() override;

    //---IWindow---
    void close() override;
    bool processEvents() override;
    void* getHandle() override { return window; }
    void* getNativeHandle() override { return window; }

private:
    // Sizes the outer frame around the client area and centres it on the primary screen.
    void placeCentred(int width, int height);

    HWND window = nullptr;
    HWND parent;
    uint32_t running = 0;
};

} // namespace TarnLib

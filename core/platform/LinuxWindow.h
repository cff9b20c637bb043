#pragma once

#include "core/platform/IWindow.h"

#include <X11/Xlib.h>

namespace TarnLib {

// IWindow as an X11 top-level window centred on the screen, on its own display connection; without
// a display there is no window. Modality is left to the window manager: the window is marked
// transient for its parent and modal, and no other window is disabled.
class LinuxWindow : public IWindow
{
public:
    LinuxWindow(int width, int height, const std::string& title, Window parent, bool modal);
    ~LinuxWindow() override;

    //---IWindow---
    void close() override;
    bool processEvents() override;
    void* getHandle() override { return reinterpret_cast<void*>(window); }
    void* getNativeHandle() override { return reinterpret_cast<void*>(window); }

private:
    void setWindowManagerHints(const std::string& title, Window parent, bool modal);
    // True when the event asks the window to close.
    bool isCloseRequest(const XEvent& event) const;

    Display* display = nullptr;
    Window window = 0;
    Atom deleteWindow = 0;
};

} // namespace TarnLib

#pragma once

#include <string>

namespace TarnLib {

// A plain top-level window of the library's own, optionally modal for the process.
class IWindow
{
public:
    virtual ~IWindow() = default;

    // Removes the window and undoes its modality.
    virtual void close() = 0;
    // Dispatches the thread's pending events; true while the window is still shown.
    virtual bool processEvents() = 0;
    // The window's native handle, or null when there is no window.
    virtual void* getHandle() = 0;
    // The same native handle.
    virtual void* getNativeHandle() = 0;
};

// A new shown window with a client area of width × height pixels, owned by the native window
// `parent` (may be null); owned by the caller.
IWindow* createWindow(int width, int height, const std::string& title, void* parent, bool modal);

} // namespace TarnLib

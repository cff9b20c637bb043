/*
 * Takes one X11 window from creation to closing. The constructor opens the display, creates the
 * window, sets its hints and maps it; the owner then calls processEvents repeatedly until it
 * returns false. A close request found there and a direct call both end in close, which zeroes the
 * window field. That field is also zero after a failed construction, so processEvents then returns
 * false at once.
 */
#include "core/platform/LinuxWindow.h"

#include "core/platform/X11CentredWindow.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace TarnLib {

namespace {

void setAtomProperty(Display* display, Window window, const char* property, const char* value)
{
    // Xlib takes format 32 data as an array of longs, even where a long has 64 bits; Atom has that
    // size.
    const Atom atom = XInternAtom(display, value, False);
    XChangeProperty(display, window, XInternAtom(display, property, False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&atom), 1);
}

} // namespace

IWindow* createWindow(int width, int height, const std::string& title, void* parent, bool modal)
{
    return new LinuxWindow(width, height, title, reinterpret_cast<Window>(parent), modal);
}

LinuxWindow::LinuxWindow(int width, int height, const std::string& title, Window parent, bool modal)
{
    display = XOpenDisplay(nullptr);
    if (!display || width <= 0 || height <= 0)
        return;
    window = createCentredWindow(display, width, height, 0, BlackPixel(display, DefaultScreen(display)));
    XSelectInput(display, window, StructureNotifyMask);
    // The hints come before mapping because the window manager reads them when the window is first
    // shown.
    setWindowManagerHints(title, parent, modal);
    XMapRaised(display, window);
    XFlush(display);
}

LinuxWindow::~LinuxWindow()
{
    close();
    if (display)
        XCloseDisplay(display);
}

void LinuxWindow::close()
{
    if (!window)
        return;
    XDestroyWindow(display, window);
    XFlush(display);
    // A second close, such as the destructor's, then does nothing.
    window = 0;
}

bool LinuxWindow::processEvents()
{
    if (!window)
        return false;
    // XPending does not block, so XNextEvent is called only while an event is waiting.
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
        if (isCloseRequest(event)) {
            close();
            return false;
        }
    }
    return true;
}

void LinuxWindow::setWindowManagerHints(const std::string& title, Window parent, bool modal)
{
    XSizeHints* size = XAllocSizeHints();
    size->flags = PPosition;
    Xutf8SetWMProperties(display, window, title.c_str(), title.c_str(), nullptr, 0, size, nullptr, nullptr);
    XFree(size);
    deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display, window, &deleteWindow, 1);
    if (parent)
        XSetTransientForHint(display, window, parent);
    if (modal)
        setAtomProperty(display, window, "_NET_WM_STATE", "_NET_WM_STATE_MODAL");
}

bool LinuxWindow::isCloseRequest(const XEvent& event) const
{
    if (event.type == DestroyNotify)
        return event.xdestroywindow.window == window;
    return event.type == ClientMessage && static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow;
}

} // namespace TarnLib

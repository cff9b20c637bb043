/*
 * Computes the centred position and creates the window there, leaving event selection, hints and
 * mapping to the caller.
 */
#include "core/platform/X11CentredWindow.h"

namespace TarnLib {

Window createCentredWindow(Display* display, int width, int height, unsigned int border, unsigned long background)
{
    const int screen = DefaultScreen(display);
    // On a 1920 x 1080 screen a 400 x 300 window lands at 760, 390.
    const int left = (DisplayWidth(display, screen) - width) / 2;
    const int top = (DisplayHeight(display, screen) - height) / 2;
    return XCreateSimpleWindow(display, RootWindow(display, screen), left, top, static_cast<unsigned>(width),
                               static_cast<unsigned>(height), border, BlackPixel(display, screen), background);
}

} // namespace TarnLib

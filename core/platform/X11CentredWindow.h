#pragma once

#include <X11/Xlib.h>

namespace TarnLib {

// A new top-level window of `width` x `height` in the middle of the display's default screen,
// with a black border of `border` pixels and the `background` pixel; not yet mapped.
Window createCentredWindow(Display* display, int width, int height, unsigned int border, unsigned long background);

} // namespace TarnLib
